#include "lobby/popups/ReconnectPopup.h"

#include "lobby/popups/RunningDots.h"

REGISTER_COMPONENT(ReconnectPopup)

namespace {
constexpr int kMostDots = 5;
constexpr double kDotSeconds = 0.2;
}  // namespace

void ReconnectPopup::OnEnable() {
    StartRoutine(RunningDots(Dots, kMostDots, kDotSeconds));
}
