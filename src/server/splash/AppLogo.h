#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Sprite.h"

// Spins the wheel behind the logo of the start screens.
class AppLogo : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Sprite, bgWheelImage)

protected:
    void OnFixedStep() override;
};
