#pragma once

#include "platform/engine/SceneComponent.h"
#include "server/splash/WheelSprite.h"

// Spins the wheel behind the logo of the start screens.
class AppLogo : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(WheelSprite, bgWheelImage)

protected:
    void OnFixedStep() override;
};
