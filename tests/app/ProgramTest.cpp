/*
 * Checks how the game starts and stops, mostly by running the built program as a process of its
 * own and reading its exit code and output. The tests of option parsing and of a second window use
 * Options and Desktop directly instead. Folders are temporary and ports are picked by the system,
 * so runs do not disturb one another.
 */
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include "app/Desktop.h"
#include "app/Options.h"
#include "app/StartError.h"
#include "support/sockets/SocketClient.h"
#include "support/stage/Stage.h"

namespace {

struct Outcome {
    int status;
    QString output;
    QString errors;
};

QProcessEnvironment GameEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's own caches are no business of these tests.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    return environment;
}

// Removing these variables leaves the program without a screen even when the tests run on a
// desktop. The wait allows two minutes, and a crash fails the check for a normal exit.
Outcome RunWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = GameEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(GAME_PROGRAM, arguments);
    EXPECT_TRUE(game.waitForFinished(120'000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    return {game.exitCode(), game.readAllStandardOutput(), game.readAllStandardError()};
}

TEST(Program, VersionAndHelpNeedNoDisplay) {
    const Outcome version = RunWithoutDisplay({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "teenpatti 1.0\n");
    EXPECT_TRUE(RunWithoutDisplay({"--help"}).output.contains("--server URL"));
}

TEST(Program, WhatKeepsItFromStartingTakesOneLine) {
    const QTemporaryDir folder;
    QTcpServer stranger;
    // Keeps listening through the whole loop, so the address in the case that uses it is really
    // taken.
    ASSERT_TRUE(stranger.listen(QHostAddress::LocalHost));
    const QString taken = "127.0.0.1:" + QString::number(stranger.serverPort());

    // Each case pairs the arguments with a word that the message must contain. Nothing can be
    // created below /dev/null, as it is not a folder; in the last case folder and address are
    // usable, which leaves the display as the obstacle.
    const std::pair<QStringList, QString> cases[] = {
        {{"--colour"}, "colour"},
        {{"--server", "example.com"}, "ws://"},
        {{"--clock-speed", "nan"}, "--clock-speed"},
        {{"--data-dir", "/dev/null/data"}, "/dev/null/data"},
        {{"--data-dir", folder.path(), "--listen", taken}, taken},
        {{"--data-dir", folder.path(), "--listen", "127.0.0.1:0"}, "display"},
    };
    for (const auto& [arguments, mention] : cases) {
        const Outcome outcome = RunWithoutDisplay(arguments);
        SCOPED_TRACE(outcome.errors.toStdString());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.errors.count('\n'), 1);
        EXPECT_TRUE(outcome.errors.contains(mention));
    }
}

// As a logout or a kill asks it to: the game ends as when its window is closed, and its server's guests are told why.
TEST(Program, AStopSignalClosesTheGameAsItsWindowDoes) {
    const QTemporaryDir folder;
    // Listens only to learn a free port and closes again so that the game can take it. Passing
    // port 0 to the game would not tell the guest where to connect.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString address = "127.0.0.1:" + QString::number(probe.serverPort());
    probe.close();

    for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(stop);
        QProcess game;
        QProcessEnvironment environment = GameEnvironment();
        // Gives the game a window without a real screen, so it gets as far as running its server.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(environment);
        game.start(GAME_PROGRAM, {"--data-dir", folder.path(), "--listen", address, "--keychain", "off"});
        ASSERT_TRUE(game.waitForStarted());

        SocketClient guest(address);
        ASSERT_TRUE(guest.Await([&] { return guest.Connect(); }));
        // The guest must be in before the signal is sent, or there would be nobody to tell.
        ASSERT_TRUE(guest.LogInForPractice("a guest's device"));
        kill(static_cast<pid_t>(game.processId()), stop);
        EXPECT_TRUE(guest.Await([&] { return !guest.Client().IsConnected(); }));
        const auto farewell = guest.Client().Farewell();
        // Compares optionals, so a missing farewell fails the check instead of being dereferenced.
        EXPECT_EQ(farewell ? std::optional(farewell->code) : std::nullopt, std::optional(RoomErrorCode::HostClosed));
        // Asserted because the next signal's game uses the same address and folder, which this one
        // must have let go.
        ASSERT_TRUE(game.waitForFinished(30'000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    }
}

TEST(Program, AnOptionBeatsTheEnvironment) {
    // Starts empty, so the variables of the machine running the tests cannot change the result.
    QProcessEnvironment environment;
    environment.insert("TEENPATTI_DATA_DIR", "/from/environment");
    environment.insert("TEENPATTI_KEYCHAIN", "off");
    // The folder is given in both places and the option wins; the keychain is set only in the
    // environment, and that value stands.
    const Settings settings = Options::Parse({"teenpatti", "--data-dir=/from/option"}, environment).settings;
    EXPECT_EQ(settings.dataFolder, "/from/option");
    EXPECT_FALSE(settings.useKeychain);
}

TEST(Program, ASecondWindowJoinsTheFirstOnesServerButNotItsDataFolder) {
    const QTemporaryDir folder;
    const Desktop first({.listen = "127.0.0.1:0", .dataFolder = folder.filePath("first")});
    // The first window listens on port 0, so the port it really got is read back from its server
    // setting.
    const QString listen = QUrl(first.GetSettings().server).authority();

    const Desktop second({.listen = listen, .dataFolder = folder.filePath("second")});
    EXPECT_EQ(second.GetSettings().server, first.GetSettings().server);
    // The first window is still alive and using its folder, so opening that folder again must
    // fail, although joining its server does not.
    EXPECT_THROW(Desktop({.listen = listen, .dataFolder = folder.filePath("first")}), StartError);
}

}  // namespace
