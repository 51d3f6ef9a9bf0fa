/*
 * Gives the room tests an in-memory link to a server and ready-made players on it, with short ways
 * to read a client's last error and present room. Players are made on demand and live as long as
 * the test.
 */
#pragma once

#include <list>

#include "support/link/ScriptedClient.h"

class RoomsFixture : public testing::Test {
protected:
    // A lobby that no plugin serves.
    static constexpr auto kRelay = "teenpatti";

    // C0 is also named as a lobby property, which is what lets a random join find the room.
    static RoomOptions Listed(int maxPlayers = 7) {
        return {.maxPlayers = maxPlayers, .properties = {{"C0", 1}}, .lobbyProperties = {"C0"}};
    }

    static RoomErrorCode LastError(const ScriptedClient& client) {
        return client.errors.empty() ? RoomErrorCode{} : client.errors.back().code;
    }

    static std::string RoomOf(ScriptedClient& client) {
        return client.Client().InRoom() ? client.Client().Room()->name.toStdString() : "";
    }

    ScriptedClient& Player() {
        ScriptedClient& player = players_.emplace_back(link);
        // Names follow the order of creation, player1 first, and tests may log in under them
        // again.
        EXPECT_TRUE(player.LogIn(QStringLiteral("player%1").arg(players_.size())));
        return player;
    }

    ScriptedClient& PlayerIn(const QString& room, const QString& lobby = kRelay,
                             const RoomOptions& options = Listed()) {
        ScriptedClient& player = Player();
        EXPECT_TRUE(player.JoinOrCreate(room, lobby, options));
        return player;
    }

    backend::RoomService& Rooms() { return link.Server().Rooms(); }

    Link link;

private:
    // A list, because tests hold references to earlier players while more are added.
    std::list<ScriptedClient> players_;
};
