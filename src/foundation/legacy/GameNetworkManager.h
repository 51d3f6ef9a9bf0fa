#pragma once

#include "foundation/legacy/Receivers.h"
#include "platform/engine/SceneComponent.h"
#include "platform/services/rooms/RoomClient.h"

// The older five-player game's side of the room service. A scene must hold one for the callbacks to arrive.
class GameNetworkManager : public SceneComponent, public RoomListener {
    Q_OBJECT

public:
    static inline Ref<IServerConnectionResult> connectionDelegate;
    static inline Ref<IApiResult> apiDelegate;
    static inline Ref<IGameEvent> gameEventDelegate;

    static void setDelegate(Ref<IServerConnectionResult> connection, Ref<IApiResult> api, Ref<IGameEvent> gameEvents);

    // Each of these returns whether its request went out.
    static bool conncectToServer();
    static bool registerUser(const TextDictionary& user);
    static bool createAndJoinGame(int gameType);
    static bool joinGame(int gameType);

    static bool isConnectedToServer();
    static void OnEventRaised(const GameEvent& event);

    void OnConnectedToMaster() override;
    void OnDisconnected() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(const RoomError& error) override;
    void OnRandomJoinFailed(const RoomError& error) override { OnJoinRoomFailed(error); }
    void OnPlayerDisconnected(const RoomPlayer& player) override;
    void OnWebRpcResponse(const WebRpcResponse& response) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
