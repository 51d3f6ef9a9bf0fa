/*
 * Drives the app against the test server and checks both what it sends and how it starts up. The
 * Connection tests put a Wiretap between the app and its transport, log in silently, and then read
 * the last frame sent or the state of the room client. The Splash tests launch the app themselves
 * and follow the splash screen to the login screen, through refused logins, a server that is down
 * and data that comes early. WheelOnScreen and SeenTurn measure from grabbed pictures how far the
 * logo wheel has turned.
 */
#include <QLineF>
#include <QPainter>

#include "FakeScreens.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "foundation/saved/SavedLogin.h"
#include "server/GameController.h"
#include "server/PhotonUtils.h"
#include "server/TableChoice.h"
#include "server/Utils.h"
#include "server/splash/SplashSceneScript.h"
#include "server/splash/WheelSprite.h"
#include "support/journey/Journey.h"

namespace {

using testing::ElementsAre;

// Passes everything on, and keeps the frames that the app sends.
class Wiretap : public RoomTransport {
public:
    // Owns the line but only refers to the list, so the list must outlive the app that holds this
    // transport.
    Wiretap(std::unique_ptr<RoomTransport> line, QByteArrayList& sent) : line_(std::move(line)), sent_(sent) {}

    void Open(const QString& address, Receiver& receiver) override { line_->Open(address, receiver); }
    void Send(const QByteArray& frame) override {
        // Noted before it is passed on, so the frame is in the list even if sending it sets off
        // further calls.
        sent_ << frame;
        line_->Send(frame);
    }
    void Flush() override { line_->Flush(); }
    void Close() override { line_->Close(); }

private:
    std::unique_ptr<RoomTransport> line_;
    QByteArrayList& sent_;
};

// Logged in, but still on the login screen, so that no lobby acts on what happens.
class Connection : public Journey {
protected:
    Connection() {
        Peripherals peripherals = TestPeripherals(handset, link, DataFolder());
        // Journey looks for a LinkTransport here and finds this wrapper instead, so its own
        // pointer to the line is null in these tests.
        peripherals.roomTransport = std::make_unique<Wiretap>(std::move(peripherals.roomTransport), sent_);
        Launch(std::move(peripherals));
        GoToLoginScreen();
        Game().DetachScene();
        Game().SilentLogin(kUserName, kPassword, "Login");
        // The tests read the player's id and profile from the saved data, which is there only once
        // the login has been answered.
        WaitFor([] { return PlayerConfig::GetPlayerData().has_value(); });
    }
    // Quits here and not just in the base class: by the time that destructor runs, sent_ is gone,
    // while the app's transport would still refer to it.
    ~Connection() override { Quit(); }

    static GameController& Game() { return *GameController::Instance; }
    static RoomClient& Rooms() { return Service<RoomClient>(); }
    // Looks at the latest frame alone, and needs at least one to have been sent.
    bool LastSentHas(const QByteArray& text) const { return sent_.last().contains(text); }

    QByteArrayList sent_;
};

TEST_F(Connection, AFailedRandomJoinCreatesAnOpenRoom) {
    TableChoice::TableType = "Open";
    TableChoice::Variations = "normal_table";
    TableChoice::CustomBootAmount = 500;
    PhotonUtils::SaveUserInPhoton();
    Game().JoinGame(GameType::NORMAL_TABLE);
    // The first request is a search for a room by filter. The room checked below can only exist
    // after that search has found nothing.
    EXPECT_TRUE(LastSentHas("C0 = 1"));
    WaitFor([] { return Rooms().InRoom(); });

    const JoinedRoom& room = *Rooms().Room();
    EXPECT_EQ(room.lobby, "normal_table11500");
    EXPECT_EQ(room.maxPlayers, 7);
    // The player's id, an underscore and eighteen digits.
    EXPECT_THAT(room.name.toStdString(), testing::MatchesRegex(std::to_string(PlayerId()) + "_[0-9]{18}"));
    const RoomProperties expected{
        {"room_name", room.name}, {"room_type", "Open"},         {"max_player", 7}, {"rake", "0"},
        {"game_for", "Cash"},     {"game_type", "normal_table"}, {"C0", 1}};
    // Checks just the listed properties, so the room may carry others.
    for (const QString& key : expected.keys()) EXPECT_TRUE(room.properties[key] == expected[key]) << key.toStdString();
}

TEST_F(Connection, APrivateRoomIsAskedForByItsOwnNameAndTerms) {
    TableChoice::TableType = "Private";
    PlayerConfig::SetCustomBootAmount("200");
    Game().AgentId = "12";
    // The values looked for below differ from one another, so two arguments passed in the wrong
    // order would show.
    Game().JoinPrivateGame(GameType::PRIVATE_TABLE, "T_123456", "200", "1", "9000", "400", "5", "800", "4", "2");
    for (const char* part : {R"("private_table11_200")", R"("room_name":"T_123456")", R"("max_player":"5")",
                             R"("max_amount":"9000")", R"("max_chaal":"400")", R"("max_pot":"800")", R"("rake":"2")",
                             R"("max_blind":"4")", R"("agentId":"12")", "RoriviZoviZoraz"}) {
        EXPECT_TRUE(LastSentHas(part)) << part << " in " << sent_.last().toStdString();
    }
}

TEST_F(Connection, ThePublishedProfileCannotBeUsedToActAsThePlayer) {
    PlayerDataModel player = PlayerConfig::Player();
    // A text contains the empty text, so the check below needs secrets that are not empty. The
    // session key comes from the login, and the other two are set here.
    player.DeviceToken = "push id";
    player.UniqueDeviceIdentifier = "device id";
    PlayerConfig::SavePlayerData(player);
    PhotonUtils::SaveUserInPhoton();

    const QString profile = Rooms().LocalPlayer().properties["profile"].Text();
    for (const QString& secret : {player.SessionKey, player.DeviceToken, player.UniqueDeviceIdentifier}) {
        EXPECT_FALSE(profile.contains(secret));
    }
    // What was left out must come back from the local data: the published profile and the secrets
    // together give the whole player again. They are compared as JSON, which covers each member
    // that is written.
    EXPECT_EQ(Json::Write(PhotonUtils::WithLocalSecrets(Json::Read<PlayerDataModel>(profile))), Json::Write(player));
}

TEST_F(Connection, AnInvitationIsCheckedAgainstTheChipsOnlyWhenTheServerHasNot) {
    FakeLobby lobby;
    const JsonUtils::BuddyPlayingTableInfo costly{
        .LobbyName = "variation115000", .RoomType = "Open", .TableType = "variation", .BootAmt = "50001"};
    // False means that the server has not checked the chips. The boot amount of 50001 is then too
    // much for this player, and no invitation is kept.
    Game().AutoJoinSpecificTable(costly, false);
    EXPECT_FALSE(Game().invite);

    // Disconnected, so that the second invitation has to connect before it can join.
    Rooms().Disconnect();
    Game().IsDealerVariation = false;
    Game().AutoJoinSpecificTable(costly, true);
    EXPECT_TRUE(Game().invite && Game().IsDealerVariation);
    EXPECT_EQ(Game().GameTypeOnJoin, "Variation");

    // It connects first, and joins on its second round.
    Step(5.9);
    EXPECT_FALSE(Logged("WaitAndJoin"));
    // Together with the step above, this places the join between 5.9 and 6.1 seconds after the
    // invitation.
    WaitFor([&] { return LastSentHas("variation115000"); }, 0.2);
    EXPECT_THAT(lobby.told, ElementsAre("info You dont have enough amount to join", "loading", "loading"));
    EXPECT_FALSE(Logged("Called getroomname"));
}

TEST_F(Connection, LoginsNameThePlatformAndCarryAPushIdOnlyWhenThereIsOne) {
    handset.platform = RuntimePlatform::Other;
    Game().PracticeLogin();
    EXPECT_TRUE(LastSentHas(R"("DeviceType":"WebGl")"));
    // Compares with whatever id the launch has left, as either outcome is right here.
    EXPECT_EQ(LastSentHas("DeviceToken"), !Preferences::GetDeviceId().isEmpty());

    // Without an id the member must be missing altogether, not sent with an empty text.
    Preferences::SetDeviceId("");
    Game().FacebookLogin("1", "Asha", {}, {});
    EXPECT_TRUE(LastSentHas(R"("DeviceType":"")"));
    EXPECT_FALSE(LastSentHas("DeviceToken"));

    Preferences::SetDeviceId("push id");
    Game().GuestLogin();
    EXPECT_TRUE(LastSentHas(R"("DeviceType":"Android")"));
    EXPECT_TRUE(LastSentHas(R"("DeviceToken":"push id")"));
}

TEST_F(Connection, TheWebServerIsNamedAfterTheRoomService) {
    Rooms().Settings().serverAddress = "wss://room-service.example.com:8443/rooms";
    // The scheme and the path are dropped, the port stays, and "room" in the host becomes "web".
    EXPECT_EQ(Utils::getServerAddress(), "web-service.example.com:8443");
}

using Splash = Journey;

TEST_F(Splash, ASecondControllerGoesWithoutTakingTheCallbacks) {
    Launch();
    const Ref<GameController> second = (new SceneObject(Engine::Get().SceneRoot()))->AddComponent<GameController>();
    Step(0.1);
    // The reference turns false once its component is destroyed. That the login screen is still
    // reached shows that the first controller goes on getting its answers.
    EXPECT_FALSE(second);
    WaitForScene(Scenes::LOGIN_SCENE);
}

TEST_F(Splash, KeepsTryingUntilTheServerIsThere) {
    // Down before the launch, so that the very first attempt to connect fails.
    link.Crash();
    Launch();
    Step(20);
    EXPECT_TRUE(Sees("Connecting to server"));
    link.Start();
    WaitForScene(Scenes::LOGIN_SCENE, 10);
}

TEST_F(Splash, ARefusedSilentLoginEndsAtTheLoginScreen) {
    ASSERT_TRUE(ScriptedClient(link).LogIn(kUserName));
    Launch();
    SavedLogin::SaveCredentials({kUserName, "changed since"});
    WaitForScene(Scenes::LOGIN_SCENE, 10);

    // A social account that another device holds.
    ScriptedClient other(link);
    ASSERT_TRUE(other.Connect());
    ASSERT_TRUE(other.Ask("CreateProfile", {{"FacebookId", "42"}, {"DeviceId", "other"}, {"UserType", "Cash"}}));
    // Written while the first app runs and read by the second, as both launches use the same data
    // folder. The player data is emptied so that the social account is what remains to log in
    // with.
    PlayerConfig::SavePlayerData({});
    SavedLogin::SaveSocialAccount({"42", "Asha"});
    Launch();
    WaitForScene(Scenes::LOGIN_SCENE, 20);
}

TEST_F(Splash, TableRulesThatCameFirstCutTheWaitForTheCommonData) {
    Launch();
    // Posted before the splash starts to wait. The limit below tells the two waits apart: 3.3 s
    // and 2 s make 5.3 s, which fits into 5.6 s, while 3.3 s and 4 s make 7.3 s, which does not.
    PhotonManager::Instance->Post(PhotonManager::INFO_DATA_RECEIVED);
    // The bar's 3.3 s and the first 2 s of the wait, but not the 4 s that the common data would have.
    WaitForScene(Scenes::LOGIN_SCENE, 5.6);
    EXPECT_FALSE(Logged("GetCommonData"));
}

// The wheel as the window shows it, without the logo in front, small enough to compare quickly.
QImage WheelOnScreen() {
    const WheelSprite& wheel = Stage::Get<WheelSprite>("logo");
    QList<QQuickItem*> others = wheel.parentItem()->childItems();
    others.removeOne(&wheel);
    // Hidden by opacity, which leaves the layout as it is. They are set to 1 afterwards, so they
    // are expected to be fully opaque before.
    for (QQuickItem* other : others) other->setOpacity(0);
    const QRectF area = wheel.mapRectToScene(wheel.boundingRect());
    const QImage shown = Engine::Get().Window().grabWindow().copy(area.toAlignedRect());
    for (QQuickItem* other : others) other->setOpacity(1);
    // One fixed size and format, so that two pictures can be compared pixel by pixel.
    return shown.scaled(160, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The turn, counter-clockwise in whole degrees, that best carries one picture of the wheel onto the other within its
// rim. The wheel looks the same an eighth of a turn on, so the answer lies within a sixteenth either way.
int SeenTurn(const QImage& from, const QImage& to) {
    const QPointF centre(from.width() / 2.0, from.height() / 2.0);
    // For a picture of 160 pixels this is a radius of 72. The square turned about its centre still
    // covers that circle, so the corners, which are never painted, do not count.
    const double rim = from.width() * 0.45;
    int best = 0;
    double least = std::numeric_limits<double>::max();
    for (int degrees = -22; degrees <= 22; ++degrees) {
        QImage turned(from.size(), QImage::Format_RGB32);
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(centre);
        // QPainter turns clockwise for a positive angle, hence the minus.
        painter.rotate(-degrees);
        painter.translate(-centre);
        painter.drawImage(0, 0, from);
        painter.end();
        double difference = 0;
        for (int y = 0; y < to.height(); ++y) {
            for (int x = 0; x < to.width(); ++x) {
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() > rim) continue;
                const QRgb a = turned.pixel(x, y);
                const QRgb b = to.pixel(x, y);
                difference +=
                    std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // On a tie the first angle tried is kept, which is the lower one.
        if (difference < least) std::tie(least, best) = std::pair(difference, degrees);
    }
    return best;
}

// A degree back each fixed step is fifteen in a quarter of a second; it is drawn in steps of three.
TEST_F(Splash, TheLogoWheelTurnsADegreeBackInEachFixedStepAndIsSeenTurning) {
    constexpr int kFrames = 15;
    Launch();
    Step(0.5);
    QImage before = WheelOnScreen();
    for (int frame = 0; frame < kFrames; ++frame) StepFrame();
    // Turning back means clockwise, so the angle is negative. Fifteen degrees lies well within the
    // 22 that SeenTurn can tell apart, and the tolerance is one drawn step.
    EXPECT_NEAR(SeenTurn(before, WheelOnScreen()), -kFrames, 3);

    WaitForScene(Scenes::LOGIN_SCENE);
    before = WheelOnScreen();
    for (int frame = 0; frame < kFrames; ++frame) StepFrame();
    EXPECT_NEAR(SeenTurn(before, WheelOnScreen()), -kFrames, 3) << "on the login screen";
}

TEST_F(Splash, RingsFlyFromTheSourceToTheTarget) {
    Launch();
    const auto splash = Engine::Get().SceneRoot()->GetComponent<SplashSceneScript>();
    const RoutineHandle rings = splash->StartRoutine(splash->AllRings(Find("logo"), Find("version"), false, 2));
    WaitFor([&] { return !rings.IsRunning(); }, 4.2);
    EXPECT_LT(Distance(Get("ring").Position(), Get("version").Position()), 0.01);
}

}  // namespace
