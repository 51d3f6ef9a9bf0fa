/*
 * Chooses the message when shown and starts the dots at each enabling.
 */
#include "lobby/popups/ReconnectPopup.h"

#include "foundation/language/TextLocalization.h"
#include "lobby/popups/RunningDots.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"

REGISTER_COMPONENT(ReconnectPopup)

namespace {
constexpr int kMostDots = 5;
constexpr double kDotSeconds = 0.2;
}  // namespace

void ReconnectPopup::Show() {
    const auto& farewell = Service<RoomClient>().Farewell();
    // With no farewell, or one with another code, the text is the reconnecting one.
    const bool hostClosed = farewell && farewell->code == RoomErrorCode::HostClosed;
    Message->GetComponent<TextLocalization>()->SetKey(hostClosed ? "lobby_host_closed" : "lobby_reconnecting");
    SetActive(true);
}

void ReconnectPopup::OnEnable() {
    // One to five dots at 0.2 seconds each make a round of about a second.
    StartRoutine(RunningDots(Dots, kMostDots, kDotSeconds));
}
