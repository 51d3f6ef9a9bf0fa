#pragma once

#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/PhotonEventCodes.h"
#include "platform/engine/Service.h"
#include "platform/json/Json.h"
#include "platform/services/rooms/RoomClient.h"

// What the table's screen and popups say to the room by themselves, without a state of the game.
namespace TableRoom {

template <class Content>
void Raise(std::uint8_t code, const Content& content) {
    Service<RoomClient>().RaiseEvent(code, Json::Write(content), Receivers::All);
}

inline void AskToLeave() {
    Raise(PhotonEventCodes::LEAVE_PLAYER_REQUEST, PlayerConfig::Player().UserID);
}

}  // namespace TableRoom
