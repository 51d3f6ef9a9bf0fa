/*
 * Checks what the server refuses: acting for another user, acting before a login or after it has
 * ended, broken frames, and too much of anything. Most tests first show that the ordinary request
 * works and then change one thing, so that a refusal can be put down to it. Time limits are
 * checked by advancing the link's clock, not by waiting.
 */
#include "backend/rooms/RoomsFixture.h"

namespace {

using namespace std::chrono_literals;
using Trust = RoomsFixture;

TEST_F(Trust, ARequestThatNamesAnotherUserIsRefused) {
    ScriptedClient& honest = Player();
    ScriptedClient& thief = Player();
    // Asking about oneself works, so the refusals below are due to the other user's id.
    EXPECT_TRUE(thief.Ask("GetProfile"));
    for (const char* method : {"GetProfile", "getuserdatanew", "withdrawalrequest", "changepassword"}) {
        // One set of arguments serves all four methods, whichever of them each one reads.
        EXPECT_FALSE(thief.Ask(method, {{"UserId", honest.UserId()}, {"Coins", "100"}, {"NewPassword", "stolen!"}}));
        EXPECT_EQ(LastError(thief), RoomErrorCode::NotAllowed) << method;
    }
}

TEST_F(Trust, BeforeALoginOnlyTheCommonDataIsServed) {
    const QString user = PlayerIn("room").UserId();
    ScriptedClient stranger(link);
    ASSERT_TRUE(stranger.Connect());
    link.Pump();
    // The table rules come unasked with the welcome, for the splash screen.
    ASSERT_EQ(stranger.answers.size(), 1u);
    EXPECT_EQ(stranger.answers.at(0).method, "getGameTableRules");
    EXPECT_TRUE(stranger.answers.at(0).text.contains("\"BootAmount\":\"50\""));
    EXPECT_TRUE(stranger.Ask("defaultuserdata"));
    EXPECT_FALSE(stranger.Ask("GetProfile", {{"UserId", user}}));
    EXPECT_FALSE(stranger.JoinRandom(kRelay));
    EXPECT_FALSE(stranger.JoinOrCreate("room", kRelay, {}));
    EXPECT_EQ(LastError(stranger), RoomErrorCode::NotLoggedIn);
}

TEST_F(Trust, AReconnectGetsItsLoginBackEvenFromARestartedServer) {
    ScriptedClient& player = Player();
    link.Restart();
    link.Pump();
    ASSERT_FALSE(player.Client().IsConnected());
    // Only connects, without logging in, yet has the same user id afterwards.
    ASSERT_TRUE(player.Connect());
    EXPECT_EQ(player.Client().UserId(), player.UserId());
    EXPECT_TRUE(player.Ask("GetProfile"));
}

TEST_F(Trust, ANewerLoginOrALogOutEndsTheOlderOneForGood) {
    ScriptedClient& replaced = Player();
    ScriptedClient newer(link);
    // The fixture named its first player player1, so this is a second login to the same account.
    ASSERT_TRUE(newer.LogIn("player1"));
    ScriptedClient& gone = PlayerIn("room");
    gone.Client().LogOut();
    link.Pump();
    EXPECT_FALSE(Rooms().IsOnline(gone.UserId()));
    EXPECT_EQ(Rooms().RoomCount(), 0u);

    for (ScriptedClient* player : {&replaced, &gone}) {
        EXPECT_FALSE(player->Ask("GetProfile", {{"UserId", player->UserId()}}));
        // Connecting again normally brings a login back. For one that was replaced or logged out
        // it must not, while the newer login goes on working.
        player->Client().Disconnect();
        ASSERT_TRUE(player->Connect());
        EXPECT_FALSE(player->Ask("GetProfile", {{"UserId", player->UserId()}}));
    }
    EXPECT_TRUE(newer.Ask("GetProfile"));
}

TEST_F(Trust, ASilentConnectionIsDroppedAfterFifteenSecondsAndAnIdleOneIsNot) {
    ScriptedClient& idle = Player();
    ScriptedClient& silent = Player();
    silent.Line().Stall();
    // Stops one millisecond short of the limit and then steps onto it, so that a limit a little
    // longer or shorter would fail.
    link.Advance(15s - 1ms);
    EXPECT_TRUE(Rooms().IsOnline(silent.UserId()));
    link.Advance(1ms);
    EXPECT_FALSE(Rooms().IsOnline(silent.UserId()));
    link.Advance(10min);
    EXPECT_TRUE(idle.Client().IsConnected());
}

TEST_F(Trust, BadFramesGetAnErrorUntilThereAreTooMany) {
    ScriptedClient& player = Player();
    // Nothing, no object, an unknown operation, an event code one past what a byte holds, and a
    // bare hello on a connection that is already open. Each costs an error but not the connection.
    for (const char* frame : {"", "[]", R"({"op":"shutdown"})", R"({"op":"raise","code":256})", R"({"op":"hello"})"}) {
        player.errors.clear();
        player.Line().Send(frame);
        link.Pump();
        EXPECT_EQ(LastError(player), RoomErrorCode::BadFrame) << frame;
        EXPECT_TRUE(player.Client().IsConnected());
    }
    // These alone are as many as the limit allows, whatever the frames above have counted for.
    for (int count = 0; count < backend::Limits().badFrames; ++count) player.Line().Send("?");
    link.Pump();
    EXPECT_FALSE(player.Client().IsConnected());
}

TEST_F(Trust, PropertiesAndRequestRatesAreBounded) {
    ScriptedClient& player = PlayerIn("room");
    ScriptedClient& witness = PlayerIn("room");
    // Each value has 3000 characters. The first fits; the second would take the player's total
    // over the bound, so it is refused and the first stays.
    for (const char* key : {"first", "second"}) player.Client().SetPlayerProperties({{key, QString(3000, 'x')}});
    link.Pump();
    EXPECT_EQ(LastError(player), RoomErrorCode::TooLarge);
    EXPECT_EQ(witness.Client().FindPlayer(player.ActorNumber())->properties.keys(), QStringList({"first", "profile"}));

    // Counts up to the first refusal; 1000 only keeps the loop finite. The allowance fills up
    // again with time, so one second later a request is served.
    int served = 0;
    while (served < 1000 && player.Ask("GetChatMessage")) ++served;
    EXPECT_LE(served, backend::Limits().webRpcs.burst);
    link.Advance(1s);
    EXPECT_TRUE(player.Ask("GetChatMessage"));

    int status = 0;
    for (int count = 0; count < 1000; ++count) status = link.Http({"GET", "/"}).status;
    // 429 is the HTTP status for too many requests. The same request from another address gets a
    // plain 404, so the limit is counted for each address apart.
    EXPECT_EQ(status, 429);
    EXPECT_EQ(link.Http({.method = "GET", .target = "/", .address = "10.0.0.2"}).status, 404);
}

TEST(Admission, AnotherApplicationOrAConnectionTooManyIsTurnedAway) {
    backend::ServerOptions options = Link::TestOptions();
    options.limits.connections = 1;
    Link link(1, options);
    ScriptedClient foreign(link), first(link), second(link);
    foreign.Client().Settings().appId = "another";
    // The foreign client is turned away for its application, and must not use up the only place,
    // which the next one needs.
    EXPECT_FALSE(foreign.Connect());
    EXPECT_TRUE(first.Connect());
    EXPECT_FALSE(second.Connect());
}

}  // namespace
