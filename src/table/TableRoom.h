#pragma once

#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/PhotonEventCodes.h"
#include "platform/engine/Service.h"
#include "platform/json/Json.h"
#include "platform/services/rooms/RoomClient.h"

// Raises events in the table's room. Each returns false outside a room.
namespace TableRoom {

template <class Content>
bool Raise(std::uint8_t code, const Content& content, Receivers receivers = Receivers::All) {
    return Service<RoomClient>().RaiseEvent(code, Json::Write(content), receivers);
}

inline bool AskToLeave() {
    return Raise(PhotonEventCodes::LEAVE_PLAYER_REQUEST, PlayerConfig::Player().UserID);
}

}  // namespace TableRoom
