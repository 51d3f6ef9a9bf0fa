/*
 * Follows a player from the splash screen through the login screen into the lobby, with typed,
 * silent, social and practice logins and with the answers that turn a player away. Calling Launch
 * again stands for a restart of the game, which then has only its saved files to go by, so several
 * tests check those files and the player's id as well as the scene. A ScriptedClient on the same
 * link plays other people or a second device. Time is stepped by the test, except where real
 * sockets are used.
 */
#include <QDirIterator>
#include <QtTest/QTest>

#include "backend/net/HostedServer.h"
#include "foundation/saved/PlayerConfig.h"
#include "platform/services/PrivateFiles.h"
#include "platform/services/rooms/socket/WebSocketTransport.h"
#include "platform/ui/Sprite.h"
#include "server/GameController.h"
#include "support/journey/Journey.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Searches the folder and its subfolders for the exact bytes and returns bare file names without
// their paths. next() moves the iterator on, so fileName() has to come after it to name the file
// just read. A secret stored hashed or encoded is not found.
QStringList FilesHolding(const QString& folder, const QByteArray& secret) {
    QStringList names;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (ReadWholeFile(files.next()).contains(secret)) names << files.fileName();
    }
    return names;
}

void SignInSocially(Journey& journey, const QString& firstName) {
    journey.Click("choices/social");
    journey.Type("signIn/firstName", firstName);
    journey.Type("signIn/lastName", "Rao");
    journey.Click("signIn/continue");
}

TEST_F(Journey, FirstLogin) {
    // Opens the account beforehand. The wrong password below then has a right one to differ from,
    // where an unknown name would be registered as new.
    ASSERT_TRUE(ScriptedClient(link).LogIn(kUserName));
    Launch();
    EXPECT_EQ(TextOf("caption"), "Loading data and configuring.");
    EXPECT_EQ(TextOf("version"), "Version 1.0");
    Snapshot("splash", 2.2);
    EXPECT_EQ(TextOf("caption"), "Connecting to server...");
    EXPECT_DOUBLE_EQ(Get<Sprite>("bar").Fill(), 0.7);

    // The bar takes 3.3 s. The table rules come with the welcome, so the splash waits 2 s and not 6 s more.
    Step(3);
    EXPECT_EQ(Scene(), "splash_scene");
    EXPECT_TRUE(PlayerConfig::GetTableData());
    // About 5.2 s have gone by, 2.2 with the snapshot and 3 in the step. The bar's 3.3 s and the 2
    // s wait end at 5.3, within this limit, while a 6 s wait would end at 9.3.
    WaitForScene(Scenes::LOGIN_SCENE, 0.5);
    EXPECT_FALSE(Logged("Call...............GetCommonData"));
    Snapshot("login");

    // y is the height at which the message appears: -4 when only the name is missing, -215 when
    // the password is missing, whether or not the name is there.
    const struct {
        QString userName, password, message;
        double y;
    } blanks[] = {{"", "", "UserName and Password should not be empty", -215},
                  {"", "secret", "UserName should not be empty", -4},
                  {"asha", "", "Password should not be empty", -215}};
    for (const auto& blank : blanks) {
        SubmitLogin(blank.userName, blank.password);
        EXPECT_EQ(TextOf("validation"), blank.message);
        EXPECT_EQ(Get("validation").LocalPosition(), Vec2(25.25, blank.y));
    }
    EXPECT_FALSE(Logged("Called CreateProfile"));

    SubmitLogin(kUserName, "not the password");
    // The message for the last blank could still be showing, so the wait also asks for the busy
    // cover to be gone.
    WaitFor([] { return Find("validation") && !Find("busy"); });
    EXPECT_EQ(Get("validation").LocalPosition(), Vec2(25.25, -215.5));
    EXPECT_FALSE(PlayerConfig::GetPlayerData());
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    Snapshot("login_form");

    SubmitLogin(kUserName, kPassword);
    WaitForScene(Scenes::GAME_MENU);
    const PlayerDataModel player = PlayerConfig::Player();
    EXPECT_EQ(player.PlayerName, kUserName);
    EXPECT_EQ(Decimal::Parse(player.Score), 50'000);
    EXPECT_EQ(GameController::Instance->GameFor, "Cash");

    EXPECT_FALSE(Logged(kPassword));
    EXPECT_FALSE(Logged(player.SessionKey));
    EXPECT_THAT(FilesHolding(link.DataFolder(), kPassword), IsEmpty());
    // This one file keeps the password as typed, for the silent login at the next start. The
    // server's folder, checked above, must not hold it at all.
    EXPECT_THAT(FilesHolding(DataFolder(), kPassword), ElementsAre("credentials.json"));
}

TEST_F(Journey, SilentLogin) {
    LogInToLobby();
    const QString userId = PlayerConfig::Player().UserID;

    Launch();
    WaitForScene(Scenes::GAME_MENU, 4.6);
    EXPECT_EQ(PlayerConfig::Player().UserID, userId);
    EXPECT_EQ(GameController::Instance->GameFor, "Cash");

    const QString deviceId = Service<Device>().UniqueIdentifier();
    // Wipes the saved login but not the device's identity, so the next launch ends at the login
    // screen of the same device.
    PlayerConfig::Clear();
    Launch();
    WaitForScene(Scenes::LOGIN_SCENE);
    EXPECT_EQ(Service<Device>().UniqueIdentifier(), deviceId);
    EXPECT_THAT(FilesHolding(DataFolder(), kPassword), IsEmpty());
}

TEST_F(Journey, TheLoginOutlivesAServerCrashButNotANewerLogin) {
    LogInToLobby();
    const QString userId = PlayerConfig::Player().UserID;
    link.Restart();
    // Gives the client time to notice the drop; otherwise the wait below could be met by the
    // connection from before the restart.
    Step(1);
    WaitFor([&] { return PhotonManager::IsConnected() && Service<RoomClient>().UserId() == userId; });
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);

    ASSERT_TRUE(ScriptedClient(link).LogIn(kUserName));
    ClearLog();
    WaitFor([&] { return Logged(R"("IsSessionKey":"0")"); });
}

// From the game's own address, as a stranger behind the same carrier would: the game's key takes it past every wait.
TEST_F(Journey, OwnerLogsInWhileSomeoneGuesses) {
    using namespace std::chrono_literals;
    LogInToLobby();
    ScriptedClient guesser(link);
    RoomClient& guessing = guesser.Client();
    backend::Timer next;
    // Guesses about ten times a second on the link's clock by scheduling itself again through
    // next, which holds the pending call. When a restart has cut it off, it connects again before
    // it goes on guessing. It captures by reference, so the locals it uses have to outlive the
    // last call.
    std::function<void()> guess = [&] {
        if (guessing.IsConnected()) {
            guessing.WebRpc("CreateProfile", {{"UserName", kUserName}, {"Password", "guess"}});
        } else if (!guessing.IsConnecting()) {
            guessing.Connect("v2");
        }
        next = link.Clock().After(100ms, guess);
    };
    guess();
    const auto heldUp = [&] {
        return std::ranges::any_of(guesser.answers, [](const WebRpcResponse& answer) {
            return answer.text.contains("Too many wrong passwords") || answer.text.contains("Too many attempts");
        });
    };

    for (const bool restart : {false, true}) {
        guesser.answers.clear();
        Step(90);
        EXPECT_TRUE(heldUp()) << "a stranger would wait now";
        if (restart) link.Restart();
        Launch();
        WaitForScene(Scenes::GAME_MENU, 6);
        EXPECT_EQ(PlayerConfig::Player().PlayerName, kUserName);
    }
}

TEST_F(Journey, PracticeLogin) {
    PracticeToLobby();
    EXPECT_EQ(GameController::Instance->GameFor, "Practice");
    EXPECT_EQ(PlayerConfig::Player().UserType, "Practice");
    EXPECT_THAT(handset.sounds, testing::Contains("click"));
}

TEST_F(Journey, SocialLogin) {
    GoToLoginScreen();
    Click("choices/social");
    Snapshot("login_social", 0.5);
    EXPECT_EQ(Time().TimeScale(), 0);
    Click("signIn/close");
    Step(1);
    EXPECT_EQ(Time().TimeScale(), 1);
    EXPECT_TRUE(Logged("User cancelled login"));
    EXPECT_FALSE(Find("busy"));

    SignInSocially(*this, "Meera");
    WaitForScene(Scenes::GAME_MENU);
    const PlayerDataModel player = PlayerConfig::Player();
    EXPECT_EQ(player.UserName, "Meera Rao");
    EXPECT_EQ(player.IsGuest, "false");

    Launch();
    // Waits for whatever scene follows the splash, so a detour through the login screen is caught
    // by the next line.
    WaitFor([] { return Scene() != "splash_scene"; });
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);
    EXPECT_EQ(PlayerConfig::Player().UserID, player.UserID);
}

// The device's identity survives Clear, so this shows that it does not lead a social login back to
// the old guest account. Linking while still logged in keeps the id instead.
TEST_F(Journey, SocialLoginAfterLogOutIsANewAccount) {
    LogInToLobby();
    const QString guest = PlayerConfig::Player().UserID;
    PlayerConfig::Clear();
    Engine::Get().LoadScene(Scenes::LOGIN_SCENE);
    GoToLoginScreen();

    SignInSocially(*this, "Meera");
    WaitForScene(Scenes::GAME_MENU);
    EXPECT_NE(PlayerConfig::Player().UserID, guest);
}

TEST_F(Journey, RefusedLogins) {
    GoToLoginScreen();
    Click("choices/login");
    ReceiveAnswer(R"([{"Method":"CreateProfile","IsActive":false,"LogoutMsg":"Your account is Blocked"}])");
    EXPECT_FALSE(Find("loginForm"));
    EXPECT_EQ(TextOf("blocked/message"), "Your account is Blocked");
    Snapshot("login_blocked");
    Click("blocked/ok");

    ReceiveAnswer(R"([{"Method":"CreateProfile","IsActive":false,"LogoutMsg":"Try later"}])");
    EXPECT_EQ(TextOf("notice"), "Try later");

    ReceiveAnswer(R"([{"Method":"CreateProfile","AlreadyPlaying":true,"IsGuest":"false","LogoutMsg":"At a table"}])");
    EXPECT_EQ(TextOf("socialBlocked/message"), "At a table");
    EXPECT_EQ(TextOf("notice"), "At a table");
    EXPECT_FALSE(Find("choices"));
    Click("socialBlocked/ok");
    EXPECT_TRUE(Find("choices"));
    EXPECT_FALSE(PlayerConfig::GetPlayerData());
}

// A server for strangers, which lets one address open only a few accounts.
class CafeJourney : public Journey {
protected:
    static backend::ServerOptions CafeOptions() {
        backend::ServerOptions options = Link::TestOptions();
        // Puts the default limit of a fresh WebSettings in place of the value from the test
        // options.
        options.web.newAccountsByAddress = backend::WebSettings{}.newAccountsByAddress;
        return options;
    }

    // CafeOptions runs before the base class is constructed, so it has to be static.
    CafeJourney() : Journey(1, CafeOptions()) {}
};

TEST_F(CafeJourney, ARefusedRegistrationSaysWhyOnTheLoginForm) {
    // Five accounts use up the default limit for one address; if that default changes, this count
    // has to follow.
    for (int regular = 0; regular < 5; ++regular)
        ASSERT_TRUE(ScriptedClient(link).LogIn(QString("regular%1").arg(regular)));
    GoToLoginScreen();
    SubmitLogin("newcomer", "secret");
    WaitFor([] { return Find("validation") && !Find("busy"); });
    EXPECT_THAT(TextOf("validation").toStdString(), testing::HasSubstr("Too many new accounts"));
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    Snapshot("login_too_many_accounts");
    EXPECT_FALSE(PlayerConfig::GetPlayerData());

    SubmitLogin("regular0", ScriptedClient::kPassword);
    WaitForScene(Scenes::GAME_MENU);
}

TEST_F(Journey, LoginScreenInEveryLanguage) {
    Launch();
    for (const QString language : {"Hindi", "Gujrati", "Bengali"}) {
        SwitchLanguage(language);
        Launch();
        GoToLoginScreen();
        EXPECT_FALSE(Sees("Practice"));
        Snapshot("login_" + language);
        Click("choices/login");
        EXPECT_THAT(ClippedTexts(), IsEmpty());
        Snapshot("login_form_" + language);
        Click("loginForm/close");
        Click("choices/social");
        EXPECT_THAT(ClippedTexts(), IsEmpty());
        Snapshot("login_social_" + language);
    }
    EXPECT_FALSE(Logged("The specified string does not exist"));
}

TEST_F(Journey, LoginScreenReconnectsOverRealSockets) {
    backend::HostOptions options{.listen = "127.0.0.1:0", .server = Link::TestOptions()};
    options.server.dataFolder = DataFolder() + "/server";
    std::optional<backend::HostedServer> server(options);
    // Port 0 let the system pick a free port. The address it gave is written back, so the server
    // started again further down listens where the client looks for it.
    options.listen = server->Address();
    settings.server = "ws://" + options.listen;

    Peripherals peripherals = TestPeripherals(handset, link, DataFolder());
    peripherals.roomTransport = std::make_unique<WebSocketTransport>();
    Launch(std::move(peripherals));

    // The sockets run in real time, so a stepped frame proves nothing about them.
    const auto eventually = [&](const std::function<bool()>& condition) {
        constexpr int kPatienceMs = 120'000;
        // qWaitFor runs the Qt event loop between checks, which lets the sockets work, and each
        // check moves the game on by 0.2 s.
        return QTest::qWaitFor(
            [&] {
                Step(0.2);
                return condition();
            },
            kPatienceMs);
    };
    ASSERT_TRUE(eventually([] { return Scene() == Scenes::LOGIN_SCENE && !Find("busy"); }));

    server.reset();
    ASSERT_TRUE(eventually([] { return Sees("Reconnecting to server...."); }));
    Snapshot("login_reconnecting", 12);
    EXPECT_TRUE(Sees("Reconnecting to server...."));

    server.emplace(options);
    ASSERT_TRUE(eventually([] { return PhotonManager::IsConnected() && !Find("busy"); }));
    SubmitLogin(kUserName, kPassword);
    EXPECT_TRUE(eventually([] { return Scene() == Scenes::GAME_MENU; }));
}

}  // namespace
