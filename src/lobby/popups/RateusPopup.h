#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"

// The buttons of a rating dialog, for whoever places one to wire.
class RateusPopup : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Button, btnClose)
    SCENE_REF(Button, btnSubmit)
};
