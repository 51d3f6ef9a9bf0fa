/*
 * Plays out who gets a seat and who loses one: joining, bots, late arrivals, leaving, hiding,
 * dropped lines and stakes too small for the boot. Each test sits scripted players down, moves the
 * link's clock or waits for an event, and then compares what the players were sent with what the
 * dealer should have done. The steps inside a test depend on their order, because clearing events
 * or waiting for a turn fixes which hand the later checks refer to.
 */
#include <set>

#include "DealerTest.h"
#include "foundation/records/PlayerDataModel.h"
#include "foundation/records/UserRecords.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Players = std::vector<PhotonUserData>;
namespace pacing = backend::pacing;

TEST_F(Dealer, BotsComeAfterThreeSecondsAndGiveWayBetweenHands) {
    Options().botsFillTo = 7;
    Sit({&asha});
    // One millisecond short of three seconds Asha has only the code 11, so the start with six
    // bots, seven players in all, must come later.
    link.Advance(3s - 1ms);
    EXPECT_THAT(TakeCodes(asha), ElementsAre(11));
    EXPECT_EQ(std::ranges::count(Await<Players>(asha, Codes::NORMAL_PLAYER_START), true, &PhotonUserData::IsBot), 6);

    Sit({&bela});
    const auto next = Await<Players>(asha, Codes::NORMAL_PLAYER_START);
    // The table stays at seven: the second person displaces one of the six bots instead of adding
    // a seat.
    EXPECT_EQ(std::ranges::count(next, true, &PhotonUserData::IsBot), 5);
    EXPECT_THAT(TakeCodes(bela), ElementsAre(11, 11, 9));
}

TEST_F(Dealer, ALonePlayerMeetsFourBotsAndNewcomersTakeTheirPlaces) {
    // Takes the dealer's own default in place of the fixture's setting, so the sizes of five below
    // pin that default. Changing it breaks this test.
    Options().botsFillTo = backend::DealerOptions().botsFillTo;
    const auto bots = [](const Players& players) { return std::ranges::count(players, true, &PhotonUserData::IsBot); };
    Sit({&asha});
    const auto first = Await<Players>(asha, Codes::NORMAL_PLAYER_START);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(bots(first), 4);

    Sit({&bela, &chand});
    const auto next = Await<Players>(asha, Codes::NORMAL_PLAYER_START);
    EXPECT_EQ(next.size(), 5u);
    EXPECT_EQ(bots(next), 2);
    EXPECT_EQ(std::ranges::count(next, chand.UserId(), &PhotonUserData::UserId), 1);
}

TEST_F(Dealer, BotsLeftWithoutAPersonShowDownAndTheBestHandWins) {
    Options().botsFillTo = backend::DealerOptions().botsFillTo;
    // Asha, then four bots: a trail of fives, a trail of tens, a colour and a pair.
    Options().topCards = [] { return Cards("2c 3d 7h  5c 5d 5h  Tc Td Th  2s 6s 9s  Qc Qd 4h"); };
    Sit({&asha});
    TurnOf(asha).Pack();
    asha.events.clear();
    // The bots get only the time of a pack and of returned chips to finish. If they went on
    // betting turn by turn, the winner would come too late.
    const auto limit = backend::pacing::kPack + backend::pacing::kReturnedChips;
    ASSERT_TRUE(link.AdvanceUntil([&] { return !asha.winners.empty(); }, limit));

    // Only Asha may be seen to pack. A bot that folded on the way to the showdown would appear
    // here with another position.
    for (const RaisedEvent& pack : asha.EventsOf(Codes::PACK_EVENT))
        EXPECT_EQ(Json::Read<PhotonUserData>(pack.content.Text()).Position, asha.position);
    EXPECT_THAT(asha.EventsOf(Codes::MAX_POT_WINNER_EVENT), testing::SizeIs(1));
    ASSERT_EQ(asha.winners.size(), 1u);
    EXPECT_EQ(asha.seats.at(asha.winners.front().Position).cards, Cards("Tc Td Th"));
}

TEST_F(Dealer, ALobbyServesOneMoneyModeAndOnlyItsOwnBoots) {
    EXPECT_FALSE(asha.JoinTable("normal_table11100Practice"));
    EXPECT_FALSE(asha.JoinTable("normal_table117"));
    // The boot and the pot limit that the player asks for are ignored: the rules still say 100 and
    // 102,400, not 1 and -1.
    ASSERT_TRUE(asha.JoinTable("ak47_table115000", {{"boot_amount", "1"}, {"max_pot", "-1"}}));
    EXPECT_EQ(asha.rules.BootAmt, "100");
    EXPECT_EQ(asha.rules.MaxPot, 102'400);
}

TEST_F(Dealer, OfAProfileOnlyTheBankIsBelieved) {
    const PlayerDataModel forged{.UserID = "1",
                                 .UserName = "Admin",
                                 .Score = "999999",
                                 .Hammer = "999",
                                 .SessionKey = "secret",
                                 .Difference = "49000"};
    // The forged profile is set before Bela sits down, so it is already there when she joins.
    bela.Client().SetPlayerProperties({{"profile", Json::Write(forged)}});
    Sit({&asha, &bela});
    bela.Bring(100);
    link.Pump();
    // Read through Asha's client, since what matters is the profile that others see. Of the six
    // forged fields only the Difference comes back as it was sent.
    const auto shown =
        Json::Read<PlayerDataModel>(asha.Client().FindPlayer(bela.ActorNumber())->properties["profile"].Text());
    EXPECT_EQ(
        (QStringList{shown.UserID, shown.UserName, shown.Score, shown.Hammer, shown.SessionKey, shown.Difference}),
        (QStringList{bela.UserId(), "bela", "50000", "45", "", "49000"}));
}

TEST_F(Dealer, ALateJoinerWatchesAndIsDealtIntoTheNextHand) {
    Sit({&asha, &bela});
    // Waiting for Bela's turn makes sure that a hand is under way before Chand arrives. Her pack
    // then ends that hand of two, and the next one counts three.
    TurnOf(bela);
    Sit({&chand});
    EXPECT_THAT(TakeCodes(chand), ElementsAre(11, 18, 23));
    EXPECT_EQ(Await<PhotonUserData>(asha, Codes::GUEST_PLAYER_START).PlayerState, "InActive");
    bela.Pack();
    EXPECT_EQ(TurnOf(chand).ActiveCount(), 3);
}

TEST_F(Dealer, ALeaverForfeitsAndIsPutOutIfItLingers) {
    Sit({&asha, &bela});
    TurnOf(bela).events.clear();
    bela.Raise(Codes::LEAVE_PLAYER_REQUEST, bela.UserId());
    EXPECT_EQ(Await<PhotonUserData>(asha, Codes::PLAYER_LEAVE).Position, bela.position);
    // The leaver's seat is given up at once, but the room is not: the client is put out only if it
    // is still there after this delay.
    link.Advance(pacing::kDeparture);
    EXPECT_THAT(TakeCodes(bela), ElementsAre(163, 164));
    EXPECT_FALSE(bela.Client().InRoom());
    EXPECT_EQ(Gain(asha), 100);
}

TEST_F(Dealer, APlayerBackFromTheBackgroundGetsTheHandAndWhatIsLeftOfTheTurn) {
    Sit({&asha, &bela});
    TurnOf(bela).SetBackground(true);
    EXPECT_TRUE(Await<PhotonUserData>(asha, Codes::PLAYER_STATUS_CHANGE).IsBackground);
    link.Advance(12s);
    bela.events.clear();
    bela.SetBackground(false);
    // The turn runs on while Bela is hidden. After 12 seconds away she is told of the 12 that
    // remain, not of a fresh turn.
    EXPECT_EQ(TurnOf(bela).turn->Time, 12);
    EXPECT_THAT(TakeCodes(bela), ElementsAre(21, 23));
    EXPECT_FALSE(asha.seats[bela.position].background);
}

TEST_F(Dealer, APlayerWhoWasAwayBeforeTheFirstHandStillGetsToPlay) {
    Sit({&asha, &bela, &chand});
    chand.SetBackground(true);
    TurnOf(bela);
    chand.SetBackground(false);
    bela.Pack();
    // Chand was hidden at the deal, so Bela's pack ends a hand of two and this turn belongs to the
    // next hand. Reaching it is the whole check.
    TurnOf(chand);
}

TEST_F(Dealer, APlayerInTheBackgroundIsNotDealtInAndIsKickedAfterTwoHands) {
    Sit({&asha, &bela, &chand});
    chand.SetBackground(true);
    // Bela has the first turn in one hand and Asha in the next. With two players dealt in, each
    // pack ends a hand, which makes the two hands that Chand misses.
    for (TablePlayer* first : {&bela, &asha}) {
        EXPECT_EQ(TurnOf(*first).ActiveCount(), 2);
        first->Pack();
    }
    EXPECT_THAT(asha.EventsOf(Codes::PLAYER_KICK), IsEmpty());
    EXPECT_EQ(Await<Players>(asha, Codes::PLAYER_KICK).at(0).UserId, chand.UserId());
    link.Advance(pacing::kDeparture);
    EXPECT_FALSE(chand.Client().InRoom());
}

TEST_F(Dealer, ADroppedPlayerKeepsTheSeatUntilTheTurnRunsOut) {
    Sit({&asha, &bela, &chand});
    const int actor = TurnOf(bela).ActorNumber();
    // Ten seconds without a line, still within the turn. The table and the events are forgotten so
    // that whatever Bela knows afterwards was sent to her on her return.
    const auto drop = [&] {
        bela.Line().Cut();
        link.Advance(10s);
        bela.Line().Restore();
        bela.ForgetTable();
        bela.events.clear();
    };
    drop();
    ASSERT_TRUE(bela.Connect());
    ASSERT_TRUE(bela.JoinRandom(bela.AskFor("getroomname")["LobbyName"].ToString()));
    EXPECT_THAT(TakeCodes(bela), ElementsAre(11, 18, 21, 23));
    // The same actor number shows that she got her old seat back, not a new one.
    EXPECT_EQ(bela.ActorNumber(), actor);
    EXPECT_TRUE(bela.IsMyTurn());

    // This time Bela does not reconnect. Once her turn has run out, Chand sees two seats and the
    // actor is gone from the room.
    drop();
    EXPECT_EQ(TurnOf(chand).seats.size(), 2U);
    EXPECT_EQ(chand.Client().FindPlayer(actor), nullptr);
}

TEST_F(Dealer, APlayerBelowTheBootTopsUpFromTheBankOrIsRestricted) {
    // Leaves Chand 99 chips in the bank, too few for the boot, so there is nothing to top up from.
    // Bela brings only 50 but has 49,950 left in the bank, so she is asked instead.
    ASSERT_TRUE(Books().Withdraw(chand.UserId().toLongLong(), kOpening - 99, {}));
    bela.Bring(50);
    Sit({&asha, &bela, &chand});
    EXPECT_NE(Await<QString>(chand, Codes::RESTRICT_PLAYER), "");
    EXPECT_EQ(Await(bela, Codes::USER_ZERO_SCORE)["MaxScore"], "49950");
    // One chip more than the bank holds is not taken, and the same question comes again.
    bela.Raise(Codes::SEND_AMOUNT_REQUEST, JsonUtils::UserScoreZero{bela.UserId(), "49951"});
    EXPECT_EQ(Await(bela, Codes::USER_ZERO_SCORE)["MaxScore"], "49950");
    bela.Raise(Codes::SEND_AMOUNT_REQUEST, JsonUtils::UserScoreZero{bela.UserId(), "950"});
    // The 50 brought and the 950 added make 1,000, and the boot of 100 leaves 900.
    EXPECT_EQ(TurnOf(bela).Own().chips, 900);

    link.Advance(pacing::kTopUp + pacing::kDeparture);
    EXPECT_FALSE(chand.Client().InRoom());
}

}  // namespace
