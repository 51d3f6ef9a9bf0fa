/*
 * Gives the older layer a screen and a room connection to work with and records what reaches the
 * screen. The constructor launches the app, puts its own RoomClient in service, loads the scene
 * and names the screen as the current one. Results land in latest, where NextResult waits for
 * them, and game events are added to heard in the order of their arrival.
 */
#pragma once

#include "foundation/legacy/GameNetworkManager.h"
#include "foundation/legacy/GameUtils.h"
#include "foundation/legacy/ServerResultHandler.h"
#include "foundation/records/GameConstants.h"
#include "support/journey/Journey.h"

// A screen of the older layer that notes what it hears.
class OlderScreen : public IBaseGameScript {
    Q_OBJECT

public:
    struct Result {
        std::optional<TextDictionary> values;
        int type = 0;
        bool error = false;
        int errorCode = 0;
    };

    // Holds one result: a second one arriving before it is read takes its place.
    std::optional<Result> latest;
    QStringList heard;

    void serverResult(const std::optional<TextDictionary>& values, int type, bool error, const QString&,
                      int code) override {
        latest = Result{values, type, error, code};
    }
    void receivedStartMatchingPlayersEvent(const GameEvent& event) override { Hear("match", event); }
    void receivedSetGamePlayersEvent(const GameEvent& event) override { Hear("players", event); }
    void receivedStartGamePlayEvent(const GameEvent& event) override { Hear("play", event); }
    void receivedPlayerJoinedGameEvent(const GameEvent& event) override { Hear("joined", event); }
    void receivedPlayerLeftGameEvent(const GameEvent& event) override { Hear("left", event); }
    void receivedShuffleCardEvent(const GameEvent& event) override { Hear("shuffle", event); }
    void receivedPlayerPackEvent(const GameEvent& event) override { Hear("pack", event); }
    void receivedPlayerTurnEvent(const GameEvent& event) override { Hear("turn", event); }

private:
    // Puts an event into one line: code 1 with content "!" from player 2, heard as "match",
    // becomes "match 1! from 2".
    void Hear(const QString& receiver, const GameEvent& event) {
        heard << QString("%1 %2%3 from %4")
                     .arg(receiver)
                     .arg(event.eventCode)
                     .arg(event.content.Text())
                     .arg(event.senderId);
    }
};

// Differs from its base in type alone, which is enough for the layer to treat it as the game
// table.
class TeenPattiScene : public OlderScreen {
    Q_OBJECT
};

// The older layer on a connection of its own, so that the live one does not answer for it.
class Legacy : public Journey {
public:
    Legacy() {
        Launch();
        std::unique_ptr<LinkTransport> transport = link.NewTransport();
        // Kept before the transport is moved into the client, which owns it from then on. The
        // pointer is good for as long as that client lives.
        line = transport.get();
        client_.emplace(std::make_unique<RoomClient>(std::move(transport)));
        // Messages reach the screen when the client is dispatched, so without this handler
        // NextResult would wait in vain.
        Engine::Get().OnServicePoint.Add(&listener_, [this] { Client().Dispatch(); });
        Engine::Get().LoadScene("older_table");
        WaitForScene("older_table");
        UseScreen<OlderScreen>();
        ServerResultHandler::showLoader = false;
    }

    // Opens the optional, then the scope. It must not be called before the constructor has filled
    // client_.
    RoomClient& Client() { return **client_; }

    template <class Screen>
    void UseScreen() {
        // May be called again during a test: results then go to the new screen, and NextResult
        // reads from that one.
        screen = Get("screen").AddComponent<Screen>();
        ServerResultHandler::currentScene = screen;
    }

    OlderScreen::Result NextResult() {
        // Clears an older result so that it is not taken for the awaited one. Call this after
        // starting a request and before stepping any frames, or the answer is thrown away.
        screen->latest.reset();
        WaitFor([&] { return screen->latest.has_value(); });
        return *screen->latest;
    }

    Ref<OlderScreen> screen;
    LinkTransport* line = nullptr;

private:
    std::optional<ServiceScope<RoomClient>> client_;
    // Declared after client_ and so destroyed before it, because the handler registered under it
    // uses the client.
    QObject listener_;
};
