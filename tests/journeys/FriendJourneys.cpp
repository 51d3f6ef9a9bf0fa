/*
 * Follows the player to tables shared with people they know: private ones opened or joined by
 * code, and those a buddy invites to. The player works the screen through clicks, while ravi and
 * meera are scripted clients on the same link who log in before they ask for anything. A
 * friendship goes straight into the books and has to stand there before an invitation is sent. The
 * tests then compare labels, room names and chips with what the server keeps.
 */
#include "foundation/records/Scenes.h"
#include "foundation/records/TableRecords.h"
#include "foundation/saved/PlayerConfig.h"
#include "lobby/buddies/FriendList.h"
#include "platform/engine/Service.h"
#include "platform/ui/Slider.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

namespace {

// Yields an empty name while the client is in no room, so a null Room() is not followed.
QString RoomOf(RoomClient& client) {
    return client.Room() ? client.Room()->name : QString();
}

void Tap(Journey& journey, const QString& path) {
    journey.Click(path);
    journey.Step(0.4);
}

void ExitToLobby(Journey& journey) {
    Tap(journey, "menu");
    journey.Click("menuPopup/exit");
    journey.WaitForScene(Scenes::GAME_MENU);
    SettleLobby(journey);
}

void CallEveryTurn(TablePlayer& player) {
    TableDriver::OnEachTurn(player, [&player] { player.Chaal(); });
}

// The request comes from the buddy and the player accepts it, so the two ids swap places between
// the calls. A failed ASSERT leaves only this helper, not the test that called it.
void Befriend(Journey& journey, const ScriptedClient& other) {
    const backend::AccountId buddy = backend::ParseAccountId(other.UserId()).value();
    ASSERT_TRUE(journey.Books().buddies.Request(buddy, Journey::PlayerId()));
    ASSERT_TRUE(journey.Books().buddies.Accept(Journey::PlayerId(), buddy));
}

void ReceiveInvitation(Journey& journey, ScriptedClient& from) {
    const QString userId = QString::number(Journey::PlayerId());
    ASSERT_TRUE(from.AskFor("sendinvitegamerequest", {{"BuddyId", userId}})["IsSuccess"].ToBool());
    journey.WaitFor([] { return Journey::Find("buddyInvite"); }, 2);
}

}  // namespace

TEST_F(Journey, PrivateTable) {
    TableDriver table(*this);
    table.Rig("As Ah Ad  2c 5d 7h");
    LogInToLobby();
    const QString code = CreatePrivateTable(*this, 300);
    WaitForText(code);
    Snapshot("private_waiting", 5);

    TablePlayer ravi(link);
    ASSERT_TRUE(ravi.LogIn("ravi"));
    // Set before ravi joins, so that not even his first turn finds him without a move.
    CallEveryTurn(ravi);
    const QString room = ravi.AskFor("jointable", {{"TableNo", code}})["TableNo"].ToString();
    ASSERT_TRUE(ravi.JoinOrCreate(room, "private_table11_"));
    table.WaitForCards();
    EXPECT_EQ(table.PlayersInHand(), 2) << "bots stay away";
    EXPECT_EQ(table.Me().Chips, 57'500 - 300);
    table.PlayHandOut();
    const Decimal won = ServerChips();
    EXPECT_GT(won, 57'500);

    // The way in for everybody else, with no boot of their own saved.
    ExitToLobby(*this);
    EXPECT_EQ(TextOf("coins"), won.ToGroupedString());
    Snapshot("lobby_after_table");
    PlayerConfig::SetCustomBootAmount("");
    Click("privateTab");
    Tap(*this, "joinByCode");
    // The two blanks count as no code at all and get the message for a missing one, while 000000
    // is looked up and found to have no table.
    const std::pair<QString, QString> refusals[] = {{"  ", "Please enter code!"},
                                                    {"000000", "There is no table with this code."}};
    for (const auto& [typed, message] : refusals) {
        Type("privateTablePopup/code", typed);
        Tap(*this, "privateTablePopup/join");
        EXPECT_EQ(TextOf("privateTablePopup/message"), message);
    }
    Snapshot("private_wrong_code");
    Click("privateTablePopup/close");

    JoinPrivateTable(*this, " " + code + " ");
    EXPECT_EQ(RoomOf(Service<RoomClient>()), room);
    table.WaitForCards();
    EXPECT_EQ(table.Me().Chips, won - 300);
    table.WaitForMyTurn();
    // The saved boot was emptied above, so this 300 is the table's own and not a remembered
    // choice.
    EXPECT_EQ(table.Screen().GetCurrentChaal(), 300);
    EXPECT_THAT(ravi.complaints, testing::IsEmpty());
}

TEST_F(Journey, PrivateTableRefusalsLeaveTheLobbyUsable) {
    LogInToLobby();
    SettleLobby(*this);
    SetChips(*this, 250);
    Click("privateTab");
    Tap(*this, "privateClassic");

    // A half goes to the even step.
    Slider& slider = Get<Slider>("bootSlider");
    // The steps are 100 wide: 250 is 2.5 steps and falls to 200, 350 is 3.5 steps and rises to
    // 400, while 240 simply lies nearest to 200.
    for (const auto& [released, snapped] : {std::pair{250, "200"}, {240, "200"}, {350, "400"}}) {
        slider.SetValue(released);
        emit slider.released();
        EXPECT_EQ(TextOf("privateTablePopup/boot"), snapped);
    }
    // The loop left the slider at 400, which is more than the 250 chips the player has.
    Tap(*this, "privateTablePopup/create");
    EXPECT_TRUE(Sees("You don't have enough chips to create private table"));
    Click("messagePopup/ok");

    Tap(*this, "privateClassic");
    // The answer says that the table exists, but no such room was opened here. The client goes
    // busy, tries to enter and has to give up within the 0.4 s.
    const JsonUtils::CreatePrivateTable gone{.TableNo = "table_000000", .Exists = "true", .Method = "jointable"};
    ReceiveAnswer("[" + Json::Write(gone) + "]");
    EXPECT_TRUE(Find("busy"));
    Step(0.4);
    EXPECT_EQ(TextOf("messagePopup/message"), "Room joined failed. Please try again.");
    Click("messagePopup/ok");
    EXPECT_FALSE(Find("busy") || Find("hub"));

    ExpectProblem("readonly database");
    // query_only makes SQLite refuse writes, so the new table cannot be stored. ExpectProblem
    // comes first, to be in place when the failure is reported.
    Books().database.RunScript("PRAGMA query_only = ON");
    Tap(*this, "privateClassic");
    slider.SetValue(100);
    emit slider.released();
    Tap(*this, "privateTablePopup/create");
    EXPECT_NE(TextOf("messagePopup/message"), "");
    Click("messagePopup/ok");
    EXPECT_FALSE(Find("busy") || Find("hub"));
}

TEST_F(Journey, PrivateDealersChoiceIsAnnouncedToWhoJoinsByCode) {
    TableDriver table(*this);
    LogInToLobby();
    SettleLobby(*this);
    Click("privateTab");
    Tap(*this, "dealersChoice");
    Click("privateTablePopup/create");
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    const QString room = RoomOf(Service<RoomClient>());
    // The code is the part after the last underscore: table_000000 would give 000000.
    const QString code = room.section('_', -1);

    TablePlayer ravi(link);
    ASSERT_TRUE(ravi.LogIn("ravi"));
    CallEveryTurn(ravi);
    ravi.AskFor("jointable", {{"TableNo", code}});
    ASSERT_TRUE(ravi.JoinOrCreate(room, "private_table11_"));
    ExitToLobby(*this);

    // A classic table is the last thing chosen.
    Click("privateTab");
    Tap(*this, "privateClassic");
    // The code is typed into the popup for classic tables, so the variation shown later has to
    // come from the table that is joined, not from this choice.
    Type("privateTablePopup/code", code);
    Click("privateTablePopup/join");
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    table.WaitForMyTurn();
    EXPECT_NE(TextOf("variation"), "");
    table.PlayHandOut();
    EXPECT_THAT(ravi.complaints, testing::IsEmpty());
}

TEST_F(Journey, Buddies) {
    TableDriver table(*this, TableDriver::kNoBots);
    LogInToLobby();
    SettleLobby(*this);
    TablePlayer& ravi = table.AddRival("ravi", {}, GameType::NORMAL_TABLE, 500);
    Befriend(*this, ravi);
    ScriptedClient meera(link);
    ASSERT_TRUE(meera.LogIn("meera"));
    Befriend(*this, meera);

    // Opened twice, the panel holds one listing. Nobody can be invited to the lobby.
    for (const char* button : {"friendsButton", "friendsPanel/close", "friendsButton"}) Tap(*this, button);
    EXPECT_EQ(Texts().count("ravi"), 1);
    EXPECT_EQ(TextOf("friend/number"), "2");
    EXPECT_TRUE(Find("friend/online"));
    EXPECT_FALSE(Get<Button>("friend/invite").IsInteractable());
    Snapshot("lobby_buddies");
    Tap(*this, "friendsPanel/close");

    // 400 chips do not cover ravi's boot of 500, so joining is refused; the 50,000 set further
    // down do.
    SetChips(*this, 400);
    ReceiveInvitation(*this, ravi);
    Tap(*this, "buddyInvite/join");
    EXPECT_EQ(TextOf("infoPopup/message"), "You dont have enough amount to join");
    Click("infoPopup/ok");

    SetChips(*this, 50'000);
    ReceiveInvitation(*this, ravi);
    EXPECT_EQ(TextOf("buddyInvite/message"), "ravi invites you to a table with a boot of 500.");
    Snapshot("lobby_invitation");
    Click("buddyInvite/join");
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    EXPECT_EQ(RoomOf(Service<RoomClient>()), RoomOf(ravi.Client()));
    table.WaitForMyTurn();
    table.Pack();

    // Seated, the player invites in turn: once a listing, and only who is not here yet.
    Tap(*this, "buddies");
    Snapshot("table_buddies", 1);
    for (const auto& row : Find("friends/friend")->Parent()->Children()) {
        Button& invite = *row->GetComponent<FriendList>()->InviteButton;
        Click(invite);
        Click(invite);
    }
    // Four clicks on two rows end in this one push: the repeated click sends nothing, and ravi
    // already sits at the table.
    EXPECT_EQ(meera.pushes.size(), 1);
    EXPECT_THAT(ravi.pushes, testing::IsEmpty());
    Tap(*this, "friends/close");

    ExitToLobby(*this);
    Tap(*this, "friendsButton");
    Tap(*this, "friend/remove");
    EXPECT_EQ(Books().buddies.Of(PlayerId()).size(), 1);
    for (const char* button : {"friendsPanel/close", "friendsButton"}) Tap(*this, button);
    EXPECT_EQ(TextOf("friend/number"), "1");
}

TEST_F(Journey, BuddyIsInvitedFromOneTableToAPrivateOne) {
    TableDriver table(*this);
    LogInToLobby();
    GoToTable(*this);
    TablePlayer ravi(link);
    ASSERT_TRUE(ravi.LogIn("ravi"));
    CallEveryTurn(ravi);
    Befriend(*this, ravi);
    const QString room = ravi.AskFor("createtable")["TableNo"].ToString();
    // The table was asked for without a variation, so the books are given one by hand before
    // anybody sits down.
    Books().privateTables.KeepVariation(Books().privateTables.FindByNumber(room).value(), "hukum_table");
    ASSERT_TRUE(ravi.JoinOrCreate(room, "private_table11_200"));

    table.WaitForMyTurn();
    ReceiveInvitation(*this, ravi);
    Snapshot("table_invitation");
    Click("buddyInvite/join");
    // The player starts out in the game scene, so waiting for that alone could be satisfied by the
    // old table. The lobby in between shows that it was left.
    WaitForScene(Scenes::GAME_MENU);
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    EXPECT_EQ(RoomOf(Service<RoomClient>()), room);
    table.WaitForMyTurn();
    EXPECT_EQ(table.Screen().GetCurrentChaal(), 200);
    EXPECT_TRUE(Find("hukum")) << "only the dealer can tell a guest what the table plays";
}

TEST_F(Journey, InvitationOutranksTheLastChoiceOfTable) {
    TableDriver table(*this);
    LogInToLobby();
    // The player's own last choice is a variation table and ravi sits at a hukum one, so a stale
    // choice would show in the labels checked at the end.
    GoToTable(*this, GameType::VARIATION);
    TablePlayer& ravi = table.AddRival("ravi", {}, GameType::HUKUM);
    Befriend(*this, ravi);
    table.WaitForCards();

    ReceiveInvitation(*this, ravi);
    Click("buddyInvite/join");
    WaitForScene(Scenes::GAME_MENU);
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    WaitFor([] { return Find("hukum"); }, TableDriver::kPatience);
    EXPECT_EQ(TextOf("mode"), "Hukum");
    EXPECT_FALSE(Find("variation"));
}
