/*
 * Turns the wheel by minus one degree each fixed step.
 */
#include "server/splash/AppLogo.h"

REGISTER_COMPONENT(AppLogo)

void AppLogo::OnFixedStep() {
    constexpr double kDegreesPerStep = -1;
    bgWheelImage->TurnBy(kDegreesPerStep);
}
