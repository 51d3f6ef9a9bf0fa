/*
 * Sets up what the socket tests share: a Qt application, a temporary data folder and, on top of
 * them, a hosted server with two players logged in at one table. Host has to run before the table
 * check, because the server and both clients are empty until then.
 */
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>

#include "backend/net/HostedServer.h"
#include "backend/net/RawSocket.h"
#include "support/sockets/SocketClient.h"

class SocketFixture : public testing::Test {
protected:
    static constexpr auto kRelay = "teenpatti";

    backend::HostOptions Options() const {
        backend::HostOptions options{.listen = "127.0.0.1:0", .server = Link::TestOptions()};
        options.server.dataFolder = folder.path();
        return options;
    }

    // QCoreApplication keeps a reference to argc and the pointer to argv, so both are members
    // declared before it and outlive it.
    int argc = 1;
    char name[6] = "tests";
    char* argv[1] = {name};
    QCoreApplication application{argc, argv};
    QTemporaryDir folder;
};

// A hosted server, and a table of two honest players whom nothing in a test may disturb.
class BusyServer : public SocketFixture {
protected:
    void Host(const backend::HostOptions& options) {
        server.emplace(options);
        for (auto* player : {&talker, &listener}) {
            player->emplace(server->Address());
            ASSERT_TRUE((*player)->LogIn(player == &talker ? "talker" : "listener"));
            ASSERT_TRUE((*player)->JoinOrCreate("honest", kRelay, {}));
        }
    }

    bool HonestTablePlaysOn() {
        // Events of an earlier check are dropped first, or one of them would end the wait at once.
        listener->events.clear();
        talker->Client().RaiseEvent(1, "still here");
        return listener->Await([&] { return !listener->events.empty(); });
    }

    // Declared before the players, so it is destroyed after them.
    std::optional<backend::HostedServer> server;
    std::optional<SocketClient> talker;
    std::optional<SocketClient> listener;
};
