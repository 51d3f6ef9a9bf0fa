/*
 * Covers how a player finds a room and what passes between the players once inside. Scripted
 * clients act on an in-memory link: each test opens rooms in a chosen order, lets a client join by
 * name or at random, and reads the result from its room, its last error or the events it has
 * collected. Requests made directly on a client take effect when the link is pumped, and time
 * passes only when the link is advanced.
 */
#include "backend/rooms/RoomsFixture.h"
#include "backend/rooms/SqlFilter.h"

namespace {

using namespace std::chrono_literals;
using Matching = RoomsFixture;
using Relay = RoomsFixture;

TEST(SqlFilter, ComparesPropertiesAndRejectsAllElse) {
    const RoomProperties room{{"C0", 1}, {"C1", "gold"}};
    // No value means that the text must not parse; otherwise it is whether the room matches. AND
    // binds tighter than OR: in C0 = 2 AND C1 = 'gold' OR C0 <> 5 the left part is false but 1 <>
    // 5 holds, so the room matches. A number never equals a quoted string, and a property that the
    // room lacks fails even a != comparison.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"", true},
        {"C0 = 1", true},
        {"C0=2", false},
        {"C0 >= 1 and C0 < 2 AND C1 = 'gold'", true},
        {"C0 = 2 AND C1 = 'gold' OR C0 <> 5", true},
        {"C0 = '1'", false},
        {"C9 != 1", false},
        {"C0 = 1 AND", std::nullopt},
        {"C0 => 1", std::nullopt},
        {"C0 = 1; DROP TABLE accounts", std::nullopt},
        {"C0 = 99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto filter = backend::SqlFilter::Parse(text);
        EXPECT_EQ(filter ? std::optional(filter->Matches(room)) : std::nullopt, expected) << text;
    }
}

TEST_F(Matching, ARandomJoinFillsTheOldestRoomThatSuits) {
    // The first three rooms are older than "older", and each must be passed over for one reason:
    // another lobby, a C0 that is not shown to the lobby, or five seats instead of seven.
    PlayerIn("elsewhere", "cutpatti");
    PlayerIn("unlisted", kRelay, {.maxPlayers = 7, .properties = {{"C0", 1}}});
    PlayerIn("five seats", kRelay, Listed(5));
    PlayerIn("older");
    PlayerIn("newer");
    // "older" has one player and seven seats, so joins two to seven fill it and the eighth goes on
    // to "newer".
    for (int seat = 2; seat <= 8; ++seat) {
        ScriptedClient& player = Player();
        ASSERT_TRUE(player.JoinRandom(kRelay));
        EXPECT_EQ(RoomOf(player), seat <= 7 ? "older" : "newer");
    }
    ScriptedClient& eighth = Player();
    EXPECT_FALSE(eighth.JoinOrCreate("older", kRelay, {}));
    EXPECT_EQ(LastError(eighth), RoomErrorCode::RoomFull);
}

TEST_F(Matching, GameVersionsNeverMeet) {
    PlayerIn("room");
    ScriptedClient& old = Player();
    // Connects again under another version than the one the room was opened with. The error at the
    // end is NoSuchRoom and not NotLoggedIn, so it is the version that keeps the two apart.
    old.Client().Disconnect();
    old.Client().Connect("v1");
    link.Pump();
    EXPECT_FALSE(old.JoinRandom(kRelay));
    EXPECT_FALSE(old.JoinOrCreate("room", kRelay, {}));
    EXPECT_EQ(LastError(old), RoomErrorCode::NoSuchRoom);
}

TEST_F(Matching, WhoSwitchesTablesGetsAnotherOneWhereThereIsOne) {
    PlayerIn("first");
    ScriptedClient& player = PlayerIn("first");
    // The room just left is still the only one, so the player is sent back to it. Once "second"
    // exists it is preferred, although "first" is older.
    ASSERT_TRUE(player.Leave() && player.JoinRandom(kRelay));
    EXPECT_EQ(RoomOf(player), "first");
    PlayerIn("second");
    ASSERT_TRUE(player.Leave() && player.JoinRandom(kRelay));
    EXPECT_EQ(RoomOf(player), "second");
}

TEST_F(Matching, APrivateTableTakesOnlyItsOwnerThoseWithTheCodeAndTheInvited) {
    const QString lobby = "private_table11_500";
    ScriptedClient& owner = Player();
    const QString number = owner.AskFor("createtable")["TableNo"].ToString();
    ScriptedClient& guest = Player();
    // Creating the table only reserves its number. Until the owner has opened the room, nobody
    // else may open it under that name.
    EXPECT_FALSE(guest.JoinOrCreate(number, lobby, Listed()));
    ASSERT_TRUE(owner.JoinOrCreate(number, lobby, Listed()));

    EXPECT_FALSE(guest.JoinRandom(lobby));
    EXPECT_FALSE(guest.JoinOrCreate(number, lobby, Listed()));
    // Asking for the same name in an ordinary lobby is no way around the code.
    EXPECT_FALSE(guest.JoinOrCreate(number, kRelay, Listed()));
    // The code is what follows the last underscore of the table's number.
    guest.Ask("jointable", {{"TableNo", number.section('_', -1)}});
    EXPECT_TRUE(guest.JoinOrCreate(number, lobby, Listed()));

    ScriptedClient& buddy = Player();
    // An invitation lets a random join into the private lobby, where the guest's was refused
    // above. It counts for one entry only.
    Rooms().Invite(buddy.UserId(), {number, lobby});
    ASSERT_TRUE(buddy.JoinRandom(lobby));
    EXPECT_EQ(RoomOf(buddy), number.toStdString());
    ASSERT_TRUE(buddy.Leave());
    EXPECT_FALSE(buddy.JoinRandom(lobby)) << "the invitation is used up";
}

TEST_F(Matching, AStrangerCanNeitherProbeForAPrivateTableNorTakeItsName) {
    const QString lobby = "private_table11_500";
    ScriptedClient& owner = Player();
    ScriptedClient& stranger = Player();
    const QString number = owner.AskFor("createtable")["TableNo"].ToString();
    const auto probe = [&] {
        // Three ways to join in each of two lobbies give six refusals. Their texts are kept in
        // order, so that two rounds can be compared word for word.
        std::vector<QString> refusals;
        for (const QString& asked : {lobby, QString(kRelay)}) {
            const std::function<void()> joins[] = {
                [&] { stranger.Client().JoinRoom(number); },
                [&] { stranger.Client().CreateRoom(number, {}, {asked}); },
                [&] { stranger.Client().JoinOrCreateRoom(number, {}, {asked}); },
            };
            for (const auto& join : joins) {
                join();
                link.Pump();
            }
        }
        // Takes the errors out of the client, so that the next round starts with none.
        for (const RoomError& error : std::exchange(stranger.errors, {})) refusals.push_back(error.message);
        return refusals;
    };

    const std::vector<QString> whileClosed = probe();
    EXPECT_EQ(whileClosed.size(), 6);
    ASSERT_TRUE(owner.JoinOrCreate(number, lobby));
    // The room is open now, yet the refusals must be the same as before, or a stranger could learn
    // from them which tables are in play.
    EXPECT_EQ(probe(), whileClosed);
}

TEST_F(Matching, AnInvitationOutranksTheOldestRoomUntilItLapses) {
    PlayerIn("older");
    PlayerIn("inviting");
    ScriptedClient& prompt = Player();
    ScriptedClient& late = Player();
    for (ScriptedClient* player : {&prompt, &late}) Rooms().Invite(player->UserId(), {"inviting", kRelay});
    prompt.JoinRandom(kRelay);
    // Both were invited at the same moment. The first used it at once; for the other it has lapsed
    // after ten minutes, and the oldest room is chosen again.
    link.Advance(10min);
    late.JoinRandom(kRelay);
    EXPECT_EQ(RoomOf(prompt), "inviting");
    EXPECT_EQ(RoomOf(late), "older");
}

TEST_F(Relay, EventsReachTheirReceiverGroupAndNameTheirSender) {
    // Whoever opens the room is its master, so the order of these joins matters.
    ScriptedClient& master = PlayerIn("room");
    ScriptedClient& sender = PlayerIn("room");
    ScriptedClient& third = PlayerIn("room");
    ScriptedClient& outsider = PlayerIn("another");
    sender.Client().RaiseEvent(1, "नमस्ते \"all\"", Receivers::All);
    sender.Client().RaiseEvent(2, {}, Receivers::Others);
    sender.Client().RaiseEvent(3, 7, Receivers::MasterClient);
    link.Pump();

    // The sender gets only the event for all, the third player also the one for others, and the
    // master all three.
    EXPECT_EQ(sender.events.size(), 1u);
    EXPECT_EQ(third.events.size(), 2u);
    EXPECT_EQ(outsider.events.size(), 0u);
    ASSERT_EQ(master.events.size(), 3u);
    EXPECT_EQ(master.events[0].content, RoomValue("नमस्ते \"all\""));
    EXPECT_TRUE(master.events[1].content.IsNull());
    EXPECT_EQ(master.events[2].content, RoomValue(7));
    EXPECT_EQ(master.events[2].sender, sender.ActorNumber());
}

TEST_F(Relay, PropertiesReachThosePresentAndThoseWhoComeLater) {
    ScriptedClient& writer = PlayerIn("room");
    ScriptedClient& present = PlayerIn("room");
    // A null value stores nothing: only Points is expected below.
    writer.Client().SetPlayerProperties({{"Points", "50"}, {"profile", {}}});
    writer.Client().SetRoomProperties({{"PotValue", "100"}});
    link.Pump();
    // The third reader enters while this list is built, after the writes, and so stands for those
    // who come later.
    for (ScriptedClient* reader : {&writer, &present, &PlayerIn("room")}) {
        EXPECT_EQ(reader->Client().FindPlayer(writer.ActorNumber())->properties, RoomProperties({{"Points", "50"}}));
        EXPECT_EQ(reader->Client().RoomProperty("PotValue"), RoomValue("100"));
    }
}

TEST_F(Relay, AnAbsentPlayerKeepsThePlaceForTheRoomsTimeButNotTheMastership) {
    ScriptedClient& away = PlayerIn("room", kRelay, {.playerTtlMs = 5000});
    ScriptedClient& stays = PlayerIn("room");
    ASSERT_TRUE(away.Leave());
    EXPECT_TRUE(stays.Client().IsMasterClient());
    EXPECT_TRUE(stays.Client().FindPlayer(1)->inactive);

    // Four seconds are within the five that the place is kept. After the return four more pass,
    // eight since the player left, and the place must still be there: coming back ends the
    // countdown.
    link.Advance(4s);
    ASSERT_TRUE(away.JoinOrCreate("room", kRelay, {}));
    link.Advance(4s);
    EXPECT_EQ(away.ActorNumber(), 1);
    EXPECT_FALSE(away.Client().IsMasterClient());

    // A lost connection starts the same countdown as leaving did, and this time it runs out.
    away.Line().Cut();
    link.Advance(5s);
    EXPECT_EQ(stays.Client().Players().size(), 1u);
    stays.Client().LeaveRoom(false);
    link.Pump();
    EXPECT_EQ(Rooms().RoomCount(), 0u);
}

}  // namespace
