/*
 * Drives the older layer through connecting, logging in, sharing a room and losing the line. A
 * call's answer comes later, through the screen, so a test starts the call and then waits in
 * NextResult before going on. LogIn connects first, while OpenRoom expects a connection to be
 * there.
 */
#include "foundation/legacy/LegacyFixture.h"
#include "foundation/saved/GamePrefs.h"
#include "platform/ui/Button.h"

using testing::ElementsAre;

namespace {

constexpr int kTeenPatti = static_cast<int>(GAMETYPE::TeenPatti);

// A failed ASSERT leaves this helper but not the test that called it. The same goes for the two
// helpers below.
void Connect(Legacy& stage) {
    ASSERT_TRUE(ServerResultHandler::connectToServer());
    const auto connected = stage.NextResult();
    EXPECT_EQ(connected.type, GameConstants::RESULT_SERVER_CONNECTION);
    EXPECT_FALSE(connected.error);
}

void LogIn(Legacy& stage) {
    Connect(stage);
    GameNetworkManager::registerUser({{"UserName", "asha"}, {"Password", Journey::kPassword}, {"DoAction", "DoLogin"}});
    const auto answer = stage.NextResult();
    ASSERT_EQ(answer.type, GameConstants::RESULT_CREATE_PROFILE_API);
    // The test stores the id from the answer itself, then checks that the room client goes by the
    // same one.
    GamePrefs::saveUserId(answer.values->value("UserId"));
    EXPECT_EQ(GamePrefs::getUserId(), stage.Client().UserId());
}

void OpenRoom(Legacy& stage) {
    GameNetworkManager::createAndJoinGame(kTeenPatti);
    const auto joined = stage.NextResult();
    EXPECT_EQ(joined.type, GameConstants::RESULT_JOINED_ROOM);
    ASSERT_FALSE(joined.error);
}

// Returns false when no room was entered within the wait, which one test below expects.
bool JoinAnyRoom(ScriptedClient& player) {
    player.Client().JoinRandomRoom({.lobby = {"teenpatti"}});
    return player.Await([&] { return player.Client().InRoom(); });
}

}  // namespace

TEST_F(Legacy, JoinsAFivePlayerRoomAndHearsItsEvents) {
    LogIn(*this);
    GameNetworkManager::joinGame(kTeenPatti);
    // No room is open yet, so joining fails. The room has to be created before the others can find
    // it.
    EXPECT_EQ(NextResult().errorCode, GameConstants::ERROR_CODE_MATCH_NOT_FOUND);
    OpenRoom(*this);
    EXPECT_EQ(Client().Room()->maxPlayers, 5);

    ScriptedClient current(link);
    ASSERT_TRUE(current.LogIn("noor"));
    EXPECT_FALSE(JoinAnyRoom(current)) << "the two game versions keep apart";

    ScriptedClient other(link);
    // Connects under the older version before logging in, which puts this player among those who
    // can see the room. The client above did not, and finds none.
    other.Client().Connect("v1");
    link.Pump();
    ASSERT_TRUE(other.LogIn("ravi"));
    other.Client().SetPlayerProperties({{"UserId", "77"}});
    ASSERT_TRUE(JoinAnyRoom(other));
    // Sends the codes 0 to 9, of which 1 to 8 reach the screen. The events carry the sender's room
    // number, 2, while the departure at the end carries the UserId property, 77.
    for (std::uint8_t code = 0; code <= 9; ++code) other.Client().RaiseEvent(code, "!");
    other.Leave();
    Step(0.1);
    EXPECT_THAT(screen->heard, ElementsAre("match 1! from 2", "players 2! from 2", "play 3! from 2", "joined 4! from 2",
                                           "left 5! from 2", "shuffle 6! from 2", "pack 7! from 2", "turn 8! from 2",
                                           "left 5 from 77"));
}

TEST_F(Legacy, WritesTheRoomsAndThePlayersProperties) {
    LogIn(*this);
    OpenRoom(*this);
    GamePrefs::saveUserName("Asha");
    GameUtils::updatePlayerProfileData();
    GameUtils::setPlayerState(GameConstants::PLAYER_STATE_ACTIVE, Client().LocalPlayer());
    GameUtils::setGameState(GameConstants::GAME_STATE_RUNNING, *Client().Room());
    // The first group of properties goes out before the second is written. The checks below find
    // both, so a later write must not wipe out an earlier one.
    Step(0.1);
    GameUtils::setPlayerCardValue("2,14", Client().LocalPlayer());
    GameUtils::setGameDealer("7", *Client().Room());
    Step(0.1);

    EXPECT_EQ(Client().RoomProperty("GameState").Text(), "2");
    EXPECT_EQ(Client().RoomProperty("GameDealer").Text(), "7");
    EXPECT_EQ(Client().LocalPlayer().properties["PlayerCard"].Text(), "2,14");
    EXPECT_EQ(Client().LocalPlayer().properties["Name"].Text(), "Asha");
    EXPECT_EQ(GameUtils::getActivePlayers(Client().Players()), 1);
    // Nobody in the room has number 9, and a state for an unknown player is refused.
    EXPECT_THROW(GameUtils::setPlayerState(0, {.actor = 9}), std::invalid_argument);
}

TEST_F(Legacy, AlertsWhenTheConnectionDropsAndReconnects) {
    // The fixture switches the loader off, but this test looks for its text.
    ServerResultHandler::showLoader = true;
    Connect(*this);
    line->Cut();
    EXPECT_TRUE(NextResult().error);
    EXPECT_EQ(TextOf("alert/message"), "disconnected from server, try again");
    Snapshot("legacy_alert");

    // The line must be back before the click, because the click starts the new connection at once.
    line->Restore();
    Get<Button>("alert/ok").Click();
    EXPECT_FALSE(Find("alert"));
    EXPECT_TRUE(Sees("connecting to server,please wait..."));
    EXPECT_FALSE(NextResult().error);
    EXPECT_FALSE(Find("loadingView"));
}

TEST_F(Legacy, ReturnsFromTheTableToTheLobbyWhenTheConnectionDrops) {
    // The kind of screen decides what OK does: here it leaves for the lobby, while the plain
    // screen above connects again.
    UseScreen<TeenPattiScene>();
    Connect(*this);
    line->Cut();
    // Waits until the layer has noticed the cut, as the alert's button is needed next.
    NextResult();
    line->Restore();
    Get<Button>("alert/ok").Click();
    EXPECT_EQ(Client().State(), RoomClientState::Disconnected);
    // The change of scene takes effect in the next frame.
    StepFrame();
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);
}
