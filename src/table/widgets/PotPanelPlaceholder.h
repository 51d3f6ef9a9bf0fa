#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// The copy of a pot that flies to its winner.
class PotPanelPlaceholder : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, potValue)

    void setPotValue(const QString& value) { potValue->SetText(value); }
    void resetPosition(double x, double y) { Object()->SetPosition({x, y}); }
};
