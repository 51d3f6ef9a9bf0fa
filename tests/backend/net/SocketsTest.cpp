/*
 * Runs the server over real sockets, first as an object inside the test process and then as a
 * program of its own. The in-process tests mostly call Host and then check the two honest players,
 * who log in and share a room through ordinary clients, while raw sockets send what such a client
 * would not. The program tests judge by exit status, by printed output and by what is left in the
 * data folder.
 */
#include <sys/resource.h>

#include <QDirIterator>
#include <QUrl>
#include <list>

#include "backend/net/SocketFixture.h"
#include "platform/services/rooms/wire/Frames.h"
#include "support/sockets/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using Sockets = BusyServer;
using ServerProgram = SocketFixture;

TEST_F(Sockets, OnePortServesRoomsAndPictures) {
    Host(Options());
    EXPECT_TRUE(HonestTablePlaysOn());
    EXPECT_FALSE(talker->Ask("GetProfile", {{"UserId", listener->UserId()}}));

    const QUrl picture(talker->login["Pic"].ToString());
    EXPECT_EQ(picture.authority(), server->Address());
    RawSocket browser(server->Port());
    // Both requests use one connection, so the second passes only if the server keeps it open
    // after an answer. IEND names the last chunk of a PNG, so reading up to it takes in the
    // picture to its end.
    for (int request = 0; request < 2; ++request) {
        browser.Write("GET " + picture.path().toLatin1() + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        EXPECT_THAT(browser.ReadUntil("IEND").toStdString(), HasSubstr("200 OK"));
    }
}

TEST_F(Sockets, AClientGetsItsLoginBackWhenTheServerIsBack) {
    backend::HostOptions options = Options();
    Host(options);
    // Port 0 let the system choose a port. The address that came of it is now asked for by name,
    // so that a second server collides with the first, and the restarted one is found where the
    // clients look for it.
    options.listen = server->Address();
    EXPECT_THROW(backend::HostedServer{options}, backend::PortInUse);

    server.reset();
    EXPECT_TRUE(talker->Await([&] { return !talker->Client().IsConnected(); }));
    EXPECT_FALSE(talker->Connect());
    server.emplace(options);
    ASSERT_TRUE(talker->Connect());
    // No LogIn follows the restart: the answer shows that connecting alone brought the login back.
    EXPECT_TRUE(talker->Ask("GetProfile"));
}

// As the game hosts it, so that its window opens meanwhile.
TEST_F(Sockets, BooksOpenedInTheBackgroundServeOnceOpenAndSayWhyTheyCouldNotBe) {
    backend::HostOptions options = Options();
    options.openInBackground = true;
    Host(options);
    server->AwaitOpening();
    EXPECT_TRUE(HonestTablePlaysOn());

    // Its port is taken before its books are looked at.
    backend::HostedServer second(options);
    // The options still ask for port 0, so the second server gets a port of its own and its
    // constructor succeeds. The data folder is the one that the first server is using, and that
    // failure shows only in AwaitOpening.
    EXPECT_NE(second.Port(), server->Port());
    EXPECT_THROW(second.AwaitOpening(), backend::StartError);
    // Advancing a server whose opening failed must not throw either.
    second.Advance(1ms);
}

TEST_F(Sockets, OnlyAWindowThatHostsTheServerSaysWhyItHasGone) {
    for (const bool inGameWindow : {false, true}) {
        backend::HostOptions options = Options();
        options.inGameWindow = inGameWindow;
        Host(options);
        server.reset();
        for (auto* player : {&talker, &listener}) {
            EXPECT_TRUE((*player)->Await([&] { return !(*player)->Client().IsConnected(); }));
            const auto farewell = (*player)->Client().Farewell();
            // Both sides are optional codes, so a missing farewell is compared like any other
            // outcome: HostClosed is expected from the game window, and nothing at all otherwise.
            EXPECT_EQ(farewell ? std::optional(farewell->code) : std::nullopt,
                      inGameWindow ? std::optional(RoomErrorCode::HostClosed) : std::nullopt);
        }
    }
}

TEST_F(Sockets, AnUnusableAddressEndsInADisconnection) {
    // No address at all, a port above 65535, and text without a port.
    for (const char* address : {"", "127.0.0.1:99999", "not an address"}) {
        SocketClient client(address);
        EXPECT_FALSE(client.Connect()) << address;
        EXPECT_EQ(client.Client().State(), RoomClientState::Disconnected) << address;
    }
}

TEST_F(Sockets, TheRealClockDropsASilentConnection) {
    backend::HostOptions options = Options();
    options.clockSpeed = 20;
    // The ping falls due before the drop, 50 ms against 200 ms, because the test wants to see
    // both. The raw socket does not answer the ping, which is what makes it silent.
    options.server.limits.pingAfter = 50ms;
    options.server.limits.dropAfter = 200ms;
    server.emplace(options);
    RawSocket silent(server->Port());
    silent.Write(RawSocket::kUpgrade);
    EXPECT_THAT(silent.ReadUntil("Silent").toStdString(), testing::AllOf(HasSubstr("ping"), HasSubstr("Silent")));
}

TEST_F(ServerProgram, StopsCleanlyAndLeavesThePasswordInNoFileAndNoLog) {
    const QString password = "a very particular secret";
    // Neither folder of this path exists yet, so the program has to create both.
    const QString data = folder.filePath("new/data");
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", data});
    SocketClient player(server.Address());
    ASSERT_TRUE(player.LogIn("asha", password)) << server.Output().toStdString();
    ASSERT_TRUE(player.JoinOrCreate("room", kRelay, {}));
    EXPECT_EQ(server.Terminate(), 0);
    // The whole output is compared, so one more line of log would fail the test.
    EXPECT_EQ(server.Output().toStdString(), "Listening on ws://" + server.Address().toStdString() + '\n');

    EXPECT_FALSE(QFileInfo(data).permission(QFile::ReadOther));
    QByteArray stored;
    for (QDirIterator files(data, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    // Finding the name proves that the search reads the files where accounts are kept. Without
    // that, not finding the password would mean nothing.
    EXPECT_TRUE(stored.contains("asha"));
    EXPECT_FALSE(stored.contains(password.toUtf8()));
}

TEST_F(ServerProgram, WhatStopsItFromStartingIsOneLineAndAFailure) {
    // This server holds both the port and the data folder that two of the cases below ask for.
    ServerProcess running({"--listen", "127.0.0.1:0", "--data-dir", folder.path()});
    ASSERT_FALSE(running.Address().isEmpty());
    QTemporaryDir damaged;
    QFile database(damaged.filePath("teenpatti.sqlite"));
    // Flushed because the file stays open here while another process reads it.
    ASSERT_TRUE(database.open(QIODevice::WriteOnly) && database.write(QByteArray(4096, 'x')) && database.flush());

    const std::pair<QStringList, const char*> cases[] = {
        {{"--fly"}, "fly"},
        {{"stray"}, "stray"},
        {{"--listen", "nowhere"}, "HOST:PORT"},
        {{"--clock-speed", "soon"}, "--clock-speed"},
        {{"--trusted-proxy", "127.0.0.1", "--trusted-proxy", "the proxy"}, "--trusted-proxy"},
        {{"--listen", running.Address()}, "in use"},
        {{"--data-dir", folder.path()}, "another server"},
        {{"--data-dir", database.fileName() + "/below"}, "cannot create"},
        {{"--data-dir", "/proc"}, "cannot write"},
        {{"--data-dir", damaged.path()}, "cannot use"},
    };
    for (const auto& [arguments, complaint] : cases) {
        // The arguments of the case come after working defaults, so a case that repeats an option
        // counts on the later value being the one used.
        ServerProcess server(QStringList{"--listen", "127.0.0.1:0", "--data-dir", folder.filePath("other")} +
                             arguments);
        EXPECT_EQ(server.Terminate(), 1) << complaint;
        EXPECT_THAT(server.Output().toStdString(), HasSubstr(complaint));
        EXPECT_EQ(server.Output().count('\n'), 1) << server.Output().toStdString();
    }

    // A killed process cannot tidy up, so its claim on the folder has to end with it.
    running.Kill();
    EXPECT_FALSE(ServerProcess({"--listen", "127.0.0.1:0", "--data-dir", folder.path()}).Address().isEmpty())
        << "a killed server's lock must not keep the next one out";
}

TEST_F(ServerProgram, PastALowDescriptorLimitTheNextClientIsToldTheServerIsFull) {
    static constexpr rlim_t kDescriptors = 128;
    ServerProcess server({"--listen", "127.0.0.1:0", "--data-dir", folder.path()}, [] {
        // The soft and the hard limit are both lowered, so that an unprivileged server cannot
        // raise its own again.
        const rlimit low{kDescriptors, kDescriptors};
        setrlimit(RLIMIT_NOFILE, &low);
    });
    const int port = QUrl("ws://" + server.Address()).port();
    const QByteArray hello = RawSocket::Frame(frames::EncodeFromClient(frames::Hello{"teenpatti", "v2"}));

    // A list builds each socket in place and never moves it, which a QTcpSocket would not allow.
    std::list<RawSocket> players;
    QByteArray reply;
    // Ends at the first refusal. The bound of 128 clients stops the loop if none comes, since the
    // server cannot hold a descriptor for each of that many.
    while (players.size() < kDescriptors && !reply.contains("\"code\":9")) {
        RawSocket& player = players.emplace_back(port);
        ASSERT_TRUE(player.Write(RawSocket::kUpgrade));
        reply = player.ReadUntil("\r\n\r\n");
        ASSERT_TRUE(reply.contains(" 101 ")) << server.Output().toStdString();
        // The refusal comes as soon as the connection opens, so it may share a read with the upgrade's answer.
        if (!reply.contains("\"code\":9") && player.Write(hello)) reply += player.ReadUntil("welcome");
        ASSERT_TRUE(reply.contains("welcome") || reply.contains("\"code\":9")) << "timed out after " << players.size();
    }
    EXPECT_THAT(reply.toStdString(), HasSubstr("The server is full"));
    EXPECT_TRUE(players.back().Finish());
    // 128 / 3 is 42, so at least 43 clients must have come, the refused one included.
    EXPECT_GT(players.size(), kDescriptors / 3) << "room is left for the books and the listener, and no more";

    // The last client is the refused one and holds no place. Dropping the first as well frees
    // exactly one, which the next client should get.
    players.pop_back();
    players.pop_front();
    RawSocket next(port);
    ASSERT_TRUE(next.Write(RawSocket::kUpgrade) && next.ReadUntil("\r\n\r\n").contains(" 101 ") && next.Write(hello));
    EXPECT_THAT(next.ReadUntil("welcome").toStdString(), HasSubstr("welcome")) << "a place that is given up is free";
}

}  // namespace
