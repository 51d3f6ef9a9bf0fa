/*
 * Stands between the network layer and whichever screen is showing. Game events pass through
 * unchanged, while connection and login results are translated into the screen's single
 * serverResult call. The screen and the loader choice are static, so they can be set without a
 * handle to the component; the cover belongs to the instance.
 */
#pragma once

#include "foundation/legacy/IBaseGameScript.h"

// Passes what the older layer hears on to the current screen, and offers to reconnect when the connection drops.
class ServerResultHandler : public SceneComponent,
                            public IServerConnectionResult,
                            public IApiResult,
                            public IGameEvent {
    Q_OBJECT

public:
    // The callbacks go straight through this reference, so it has to be set before reports arrive
    // and replaced whenever the screen changes.
    static inline Ref<IBaseGameScript> currentScene;
    // Whether to cover the screen while reconnecting.
    static inline bool showLoader = false;
    // Kept from the moment a reconnection puts the cover up, so that a success or the next closed
    // alert can take it down.
    Ref<SceneObject> loadingView;

    // Only starts the attempt. The outcome comes through the success or failure callback.
    static bool connectToServer();

    void serverConnectionSuccessCallBack(bool connected) override;
    void serverConnectionFailedCallBack(const QString& message) override;
    void clientJoinedGame(bool success, const QString& message, int errorCode) override;
    void loginResultCallBack(const TextDictionary& result, bool error) override;

    // IBaseGameScript gives each of these events an empty body, so a screen that does not override
    // one ignores it. An event added to IGameEvent needs a forwarder here too, or this class
    // becomes abstract.
    void receivedStartMatchingPlayersEvent(const GameEvent& event) override {
        currentScene->receivedStartMatchingPlayersEvent(event);
    }
    void receivedSetGamePlayersEvent(const GameEvent& event) override {
        currentScene->receivedSetGamePlayersEvent(event);
    }
    void receivedStartGamePlayEvent(const GameEvent& event) override {
        currentScene->receivedStartGamePlayEvent(event);
    }
    void receivedPlayerJoinedGameEvent(const GameEvent& event) override {
        currentScene->receivedPlayerJoinedGameEvent(event);
    }
    void receivedPlayerLeftGameEvent(const GameEvent& event) override {
        currentScene->receivedPlayerLeftGameEvent(event);
    }
    void receivedShuffleCardEvent(const GameEvent& event) override { currentScene->receivedShuffleCardEvent(event); }
    void receivedPlayerTurnEvent(const GameEvent& event) override { currentScene->receivedPlayerTurnEvent(event); }
    void receivedPlayerPackEvent(const GameEvent& event) override { currentScene->receivedPlayerPackEvent(event); }

protected:
    void OnStart() override;

private:
    void OnAlertClosed();
};
