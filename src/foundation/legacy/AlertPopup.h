#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The parts of an alert, for GameUtils to fill and wire.
class AlertPopup : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, messageText)
    SCENE_REF(Button, btnOk)
    SCENE_REF(Button, btnCancel)
};
