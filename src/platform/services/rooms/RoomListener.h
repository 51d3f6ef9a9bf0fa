#pragma once

#include "platform/services/rooms/WeakListeners.h"
#include "platform/services/rooms/wire/RoomTypes.h"

// The room service's callbacks. They all arrive inside RoomClient::Dispatch.
class RoomListener : public WeakListener {
public:
    virtual void OnConnected() {}
    // After connecting, and again after leaving a room.
    virtual void OnConnectedToMaster() {}
    // An attempt failed or a connection broke. OnDisconnected follows.
    virtual void OnConnectionFailed(const RoomError&) {}
    virtual void OnDisconnected() {}
    // The server would not take back the login of the last connection, or a newer login replaced it.
    virtual void OnCustomAuthenticationFailed(const QString& /*message*/) {}
    // The connection now belongs to a user.
    virtual void OnCustomAuthenticationResponse(const QString& /*userId*/) {}
    virtual void OnUserLimitReached() {}

    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdated() {}

    // OnJoinedRoom follows.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnCreateRoomFailed(const RoomError&) {}
    // Of a join by name and of a join-or-create.
    virtual void OnJoinRoomFailed(const RoomError&) {}
    virtual void OnRandomJoinFailed(const RoomError&) {}

    virtual void OnPlayerConnected(const RoomPlayer&) {}
    virtual void OnPlayerDisconnected(const RoomPlayer&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer&) {}
    virtual void OnPlayerPropertiesChanged(const RoomPlayer&, const RoomProperties& /*changed*/) {}
    virtual void OnRoomPropertiesChanged(const RoomProperties& /*changed*/) {}

    virtual void OnWebRpcResponse(const WebRpcResponse&) {}
    virtual void OnPush(const PushMessage&) {}
    // Any other request that the server turned down.
    virtual void OnRefused(const RoomError&) {}

    // Features of a hosted service that the bundled server does without.
    virtual void OnLobbyStatisticsUpdated() {}
    virtual void OnFriendListUpdated() {}
    virtual void OnOwnershipRequest() {}
    virtual void OnNetworkedObjectCreated() {}
};

// The traffic inside a room. While no such listener is registered it is held for the first one.
class RoomEventListener : public WeakListener {
public:
    virtual void OnRaisedEvent(const RaisedEvent&) {}
    virtual void OnRemoteCall(const RemoteCall&) {}
};
