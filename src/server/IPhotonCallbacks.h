/*
 * Receives connection, room, player and property events from PhotonManager while attached to it,
 * and the player record after a successful login.
 */
#pragma once

#include "foundation/records/PlayerDataModel.h"
#include "platform/services/rooms/wire/RoomTypes.h"

// The one listener to which PhotonManager passes the room service's callbacks. It must be a QObject.
class IPhotonCallbacks {
public:
    virtual void ServerConnected() = 0;
    virtual void ServerDisconnected() = 0;
    virtual void ConnectedToMaster() = 0;
    virtual void RoomJoined() = 0;
    virtual void RoomCreated() = 0;
    virtual void RandomRoomJoinFailed() = 0;
    virtual void RoomJoinFailed() = 0;
    virtual void PlayerConnected(const RoomPlayer& player) = 0;
    virtual void PlayerDisconnected(const RoomPlayer& player) = 0;
    virtual void PlayerPropertiesChanged(const RoomPlayer& player, const RoomProperties& changed) = 0;
    virtual void RoomPropertiesChanged(const RoomProperties& changed) = 0;
    // Comes from the handler OnLogin, and only for an active user who is not already playing and
    // whose answer has an empty LogoutMsg.
    virtual void OnLoginApiSuccess(const PlayerDataModel& player) = 0;

protected:
    ~IPhotonCallbacks() = default;
};
