/*
 * Follows players to and from tables through the web methods and the game connection together:
 * private tables and their codes, invitations, the way back after a lost connection, and the
 * history of hands. Typically ann opens or joins a table over the game connection, then bob asks
 * the web side about it and uses the answer to join. The order matters, since a lookup or an
 * invitation changes what the next join allows.
 */
#include <list>

#include "backend/web/WebFixture.h"

namespace {

using namespace std::chrono_literals;

class WebTables : public WebFixture {
protected:
    // Reserves a number over the web, then creates the room by joining it, which leaves ann seated
    // there. An empty result means the lobby name was refused, as with a boot of 999999.
    QString OpenPrivateTable(const QString& lobby) {
        const QString number = ann.AskFor("createtable")["TableNo"].ToString();
        return ann.JoinOrCreate(number, lobby, {}) ? number : QString();
    }

    // The request goes from ann to bob, so bob must be the one to accept. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void Befriend() {
        ASSERT_TRUE(Books().buddies.Request(IdOf(ann), IdOf(bob)) && Books().buddies.Accept(IdOf(bob), IdOf(ann)));
    }
    JsonValue InviteBob() { return ann.AskFor("sendinvitegamerequest", {{"BuddyId", bob.UserId()}})["IsSuccess"]; }
};

TEST_F(WebTables, APrivateTableKeepsItsOwnersBootAndAdmitsWhoLookedItUp) {
    EXPECT_EQ(OpenPrivateTable("private_table11_999999"), "");
    const QString number = OpenPrivateTable("private_table11_300");
    ASSERT_EQ(number.split('_').size(), 2);
    // Knowing the full room name is not enough. Bob gets in further down with the same number,
    // once he has looked up its code.
    EXPECT_FALSE(bob.JoinOrCreate(number, "private_table11_300", {}));

    const JsonValue wrong = bob.AskFor("jointable", {{"TableNo", "000000"}});
    EXPECT_EQ(wrong["Exists"], "false");
    EXPECT_NE(wrong["TableName"], "");

    // Players type only the part after the underscore; the reply gives the full name needed to
    // join.
    const JsonValue found = bob.AskFor("jointable", {{"TableNo", number.section('_', 1)}});
    EXPECT_EQ(found["TableNo"], number);
    EXPECT_EQ(found["BootAmount"], "300");
    // A joiner's lobby name ends in whatever boot that player chose last, or in nothing.
    EXPECT_TRUE(bob.JoinOrCreate(number, "private_table11_", {}));
}

TEST_F(WebTables, CodesCannotBeTriedOneAfterAnotherFromOneAddressOrByOneAccount) {
    const WebRpcParams code{{"TableNo", OpenPrivateTable("private_table11_300").section('_', 1)}};
    const auto guess = [](ScriptedClient& player, int number) {
        player.Ask("jointable", {{"TableNo", QString::number(number)}});
    };
    // The reply's TableName doubles as the error text: it is empty when the code is found and
    // holds the refusal when the limit is reached.
    const auto lookUp = [&](ScriptedClient& player) { return player.AskFor("jointable", code)["TableName"]; };
    constexpr auto kRefusal = "Too many attempts. Please try again in a minute.";

    for (int number = 0; number < 10; ++number) guess(bob, number);
    ScriptedClient neighbour(link);
    ASSERT_TRUE(neighbour.LogIn("Cy"));
    // This client has made no guesses and sends the right code, so the refusal can only come from
    // the ten guesses already counted against the shared address.
    EXPECT_EQ(lookUp(neighbour), kRefusal) << "another account at that address";

    // Just over the minute named in the refusal, so the earlier guesses no longer count.
    link.Advance(61s);
    // A list never moves its elements, so references to the clients stay valid as more are added.
    std::list<ScriptedClient> addresses;
    for (int number = 0; number < 10; ++number) {
        ScriptedClient& elsewhere = addresses.emplace_back(link, QString("10.4.0.%1").arg(number));
        // One phone on many networks, which logs in without a fresh hash each time.
        elsewhere.deviceKey = bob.deviceKey;
        ASSERT_TRUE(elsewhere.LogIn("Bob"));
        guess(elsewhere, number);
    }
    ScriptedClient& newAddress = addresses.emplace_back(link, "10.4.1.1");
    newAddress.deviceKey = bob.deviceKey;
    ASSERT_TRUE(newAddress.LogIn("Bob"));
    // No address has more than one guess now, but the account has ten. The neighbour, at the first
    // address with another account, is let through.
    EXPECT_EQ(lookUp(newAddress), kRefusal) << "one account from many addresses";
    EXPECT_EQ(lookUp(neighbour), "");
}

TEST_F(WebTables, AnInvitationIsPushedToABuddyAndLeadsToTheTable) {
    const QString number = OpenPrivateTable("private_table11_300");
    EXPECT_EQ(InviteBob(), false);
    Befriend();
    // The flag differs by side: true for ann, who sits at a table, and false for bob, who doesn't.
    EXPECT_EQ(ann.AskFor("getplayerstatistics")["playerFreinds"].Items().at(0)["CanRequest"], true);
    EXPECT_EQ(bob.AskFor("getplayerstatistics")["playerFreinds"].Items().at(0)["CanRequest"], false);
    EXPECT_EQ(InviteBob(), true);
    EXPECT_EQ(bob.AskFor("getroomname")["IsSuccess"], false) << "Bob has not said yes";

    // One push, although ann invited twice: the attempt made before they were buddies sent
    // nothing.
    ASSERT_EQ(bob.pushes.size(), 1u);
    const JsonValue invitation = JsonValue::Parse(bob.pushes[0].additionalData)["invitebuddy"];
    // BuddyId is the invited player, while the picture is that of the inviter.
    EXPECT_EQ(invitation["BuddyId"], bob.UserId());
    EXPECT_EQ(invitation["RoomType"], "private_table");
    EXPECT_EQ(invitation["BootAmt"], "300");
    EXPECT_EQ(invitation["BuddyPicURL"], ann.login["Pic"]);
    // The lobby name from the invitation is enough: a random join with it lands bob in ann's own
    // room.
    ASSERT_TRUE(bob.JoinRandom(invitation["LobbyName"].ToString()));
    EXPECT_EQ(bob.Client().Room()->name, number);

    // Removal by one side ends it for both, so ann's list is empty too.
    bob.Ask("sendremovebuddyrequest", {{"BuddyId", ann.UserId()}});
    EXPECT_TRUE(ann.AskFor("getplayerstatistics")["playerFreinds"].Items().empty());
}

TEST_F(WebTables, AnInvitationToAPublicTableNamesItsBootAndKind) {
    Befriend();
    ASSERT_TRUE(ann.JoinOrCreate("room", "variation11500", {}));
    InviteBob();
    const JsonValue invitation = JsonValue::Parse(bob.pushes.at(0).additionalData)["invitebuddy"];
    EXPECT_EQ(invitation["RoomType"], "Open");
    EXPECT_EQ(invitation["TableType"], "variation");
    // The boot is 500, not 11500: the 11 in the lobby name is not part of the amount.
    EXPECT_EQ(invitation["BootAmt"], "500");
}

TEST_F(WebTables, WhoLosesTheConnectionIsShownTheWayBackWhileTheSeatIsKept) {
    const RoomOptions options{.playerTtlMs = 10'000};
    ASSERT_TRUE(ann.JoinOrCreate("room", "lobby", options) && bob.JoinOrCreate("room", "lobby", options));
    // While ann is still seated there is no way back to offer.
    EXPECT_EQ(ann.AskFor("getroomname")["IsSuccess"], false);

    ann.Line().Cut();
    // Pumping between the cut and the restore lets the loss be handled before ann returns.
    link.Pump();
    ann.Line().Restore();
    ASSERT_TRUE(ann.Connect());
    const JsonValue way = ann.AskFor("getroomname");
    EXPECT_EQ(way["IsSuccess"], true);
    EXPECT_EQ(way["LobbyName"], "lobby");

    // Eleven seconds outlast the ten for which the seat is kept, so the offer ends with it.
    link.Advance(11s);
    EXPECT_EQ(ann.AskFor("getroomname")["IsSuccess"], false);
}

TEST_F(WebTables, TheGameHistoryHoldsThePlayersOwnCardsOnly) {
    backend::Escrow escrow(Books().ledger);
    // The hand is settled directly, without being played. The pot is the two bets of 150, and
    // bob's line names no winnings, so his total is 0.
    Books().hands.Settle({.roomName = "room",
                          .pot = 300,
                          .lines = {{.account = IdOf(ann), .cards = "3_14,2_14,1_14", .bet = 150, .won = 300},
                                    {.account = IdOf(bob), .cards = "0_2,1_5,2_9", .bet = 150}}},
                         escrow);
    const JsonValue game = bob.AskFor("getplayergamehistory", {{"RoomName", "room"}});
    EXPECT_EQ(game["Cards"], "0_2,1_5,2_9");
    EXPECT_EQ(game["PotValue"], 300);
    EXPECT_EQ(game["TotalWin"], 0);
}

}  // namespace
