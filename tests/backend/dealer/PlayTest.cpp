/*
 * Plays whole hands through scripted clients against the real dealer, from the first turn to the
 * booked result. TurnOf moves the simulated clock until a player is to act, and Await does so
 * until an event arrives and then takes it off that player's list, so a second Await finds the
 * next one. Results are read as changes to the opening chips in the ledger. The fixture fixes the
 * cards and audits the books after each test, so sums can be worked out by hand.
 */
#include "DealerTest.h"
#include "foundation/records/TableRecords.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/GameCards.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/SideShowData.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
namespace pacing = backend::pacing;

TEST_F(Dealer, AHandRunsFromTheRulesToTheLedgerAndTheNextBegins) {
    Sit({&asha, &bela});
    // ChalValue carries the stake made before this turn, so it is empty for the first player of a
    // hand.
    EXPECT_EQ(TurnOf(bela).turn->ChalValue, "");
    bela.Chaal(200);
    EXPECT_EQ(TurnOf(asha).turn->ChalValue, "200");
    EXPECT_EQ(asha.turn->LastChalStatus, "blind");
    EXPECT_EQ(Pot(), "400");
    asha.See();
    asha.Show();
    link.AdvanceUntil([&] { return !bela.winners.empty(); });

    // Compares the full order of what Bela received, so an extra, missing or early event fails it
    // as well.
    EXPECT_THAT(TakeCodes(bela), ElementsAre(11, 11, 9, 3, 12, 12, 163, 14));
    EXPECT_EQ(bela.winners.at(0).WinReason, "asha wins with a Trail");
    EXPECT_EQ(Gain(asha), 300);
    EXPECT_EQ(Gain(bela), -300);
    // This is already the next hand: Asha has won the 300 that Bela put in and has paid a new boot
    // of 100.
    EXPECT_EQ(TurnOf(asha).Own().chips, kOpening + 300 - 100);
}

TEST_F(Dealer, AMoveWaitsForItsReportButNotForEver) {
    asha.announces = false;
    Sit({&asha, &bela});
    TurnOf(bela).Chaal();
    // Neither report fits the blind 100 that Bela played, and neither shortens the wait: the turn
    // passes when kStakeReport has run out and not a millisecond before.
    bela.Raise(Codes::CHAAL_EVENT, ChaalModel{bela.UserId(), "200", "blind"});
    bela.Raise(Codes::SHOW_EVENT, ChaalModel{bela.UserId(), "100", "show"});
    link.Advance(pacing::kStakeReport - 1ms);
    EXPECT_FALSE(asha.IsMyTurn());
    link.Advance(1ms);
    ASSERT_TRUE(asha.IsMyTurn());

    asha.Chaal();
    // Three copies of the right report let the turn pass without any wait, and the stake is
    // counted once: two boots and two stakes make 400.
    for (int repeat = 0; repeat < 3; ++repeat)
        asha.Raise(Codes::CHAAL_EVENT, ChaalModel{asha.UserId(), "100", "blind"});
    link.Pump();
    EXPECT_TRUE(bela.IsMyTurn());
    EXPECT_EQ(Pot(), "400");
}

TEST_F(Dealer, ABadMoveReachesNobodyAndIsAnsweredWithASnapshot) {
    Sit({&asha, &bela, &chand});
    TurnOf(bela);
    // In order: a player out of turn, a stake above the bound, one that is no number, a call
    // without arguments, and a show while three are still in.
    const std::vector<std::pair<TablePlayer*, RemoteCall>> cases{
        {&chand, {RemoteCalls::kPlayChaal, {"100", 0}}},
        {&bela, {RemoteCalls::kPlayChaal, {"201", 0}}},
        {&bela, {RemoteCalls::kPlayChaal, {"many", 0}}},
        {&bela, {RemoteCalls::kPlayChaal, {}}},
        {&bela, {RemoteCalls::kShowPlayer, {"100", 0, bela.position, asha.position}}},
    };
    for (const auto& [player, call] : cases) {
        link.Advance(3s);
        // Cleared before each case, so the two codes below answer this move alone.
        player->events.clear();
        player->Client().CallRemote(call.method, call.arguments, Receivers::Others);
        // At once, so that the sender's screen does not show the move half played for seconds.
        link.Pump();
        EXPECT_THAT(TakeCodes(*player), ElementsAre(21, 23));
    }
    // Chand now claims what is not a player's to say: a winner, a pack in Bela's name, and a
    // message whose JSON is cut short. The pot must stay at the three boots.
    chand.Client().CallRemote(RemoteCalls::kShowWinner, {chand.position}, Receivers::Others);
    chand.Raise(Codes::PACK_WINNER_EVENT, CardWinner());
    chand.Raise(Codes::USER_PACK_EVENT, *bela.turn);
    chand.Client().RaiseEvent(Codes::USER_BACKGROUND, "{");
    link.Pump();

    EXPECT_EQ(chand.errors.size(), 4U);
    EXPECT_THAT(asha.calls, IsEmpty());
    EXPECT_EQ(Pot(), "300");
    EXPECT_EQ(bela.turn->Time, 15);
}

// A move from the end of the bar may arrive late over a slow line; only a turn without one waits for it.
TEST_F(Dealer, AMoveCountsUntilTheMarginPastTheTurnAndNoMoveIsAPack) {
    Sit({&asha, &bela});
    TurnOf(bela);
    link.Advance(pacing::kTurn + pacing::kLateMove - 1ms);
    bela.Chaal();
    EXPECT_EQ(TurnOf(asha).turn->ChalValue, "100");
    EXPECT_EQ(Pot(), "300");

    // Asha lets the same wait run out. One millisecond before its end she is still in; at the end
    // she is packed and Bela wins her boot.
    link.Advance(pacing::kTurn + pacing::kLateMove - 1ms);
    EXPECT_TRUE(bela.seats[asha.position].active);
    link.Advance(1ms);
    EXPECT_FALSE(bela.seats[asha.position].active);
    EXPECT_EQ(Await<CardWinner>(asha, Codes::PACK_WINNER_EVENT).WinReason, "All Player Fold");
    EXPECT_EQ(Gain(bela), 100);
}

TEST_F(Dealer, ARefusedSideShowPassesTheTurnAndAnUnansweredOneIsCompared) {
    Sit({&asha, &bela, &chand});
    TurnOf(bela);
    for (TablePlayer* player : {&asha, &bela, &chand}) player->See();
    link.Pump();
    bela.SideShow();
    // The asker cannot accept for the one who was asked, so Asha's refusal four seconds later
    // still counts and all three stay in.
    bela.Client().CallRemote(RemoteCalls::kSideShowAccept);
    link.Advance(4s);
    asha.Client().CallRemote(RemoteCalls::kSideShowReject);
    EXPECT_EQ(TurnOf(chand).ActiveCount(), 3);

    // Nobody answers this time, so the cards are compared. Chand's high card loses to Bela's pair
    // and Chand is the one packed.
    chand.SideShow();
    EXPECT_EQ(Await<PhotonUserData>(asha, Codes::PACK_EVENT).Position, chand.position);
    TurnOf(asha);
}

TEST_F(Dealer, AHammerCostsFifteenAndIsRefusedWithFewer) {
    // Bela starts with 45 hammers, so taking 31 leaves 14, one short of the price.
    ASSERT_EQ(Books().ledger.Transfer(bela.UserId().toLongLong(), backend::kHouse, {0, 31}, "Test"),
              backend::Posting::Done);
    Sit({&asha, &bela, &chand});
    TurnOf(bela);
    for (TablePlayer* player : {&asha, &bela, &chand}) player->See();
    link.Pump();
    bela.Hammer();
    // The refusal comes with a record that shows the pot still at 300, and Bela keeps the turn and
    // can play a chaal instead.
    EXPECT_EQ(Await<GuestGameRecord>(bela, Codes::FOREGROUND_PLAYER).CurrentPotValue, 300);
    TurnOf(bela).Chaal();
    // Chand holds the weakest cards and is out after the hammer, yet pays the fifteen: 45 becomes
    // 30.
    TurnOf(chand).Hammer();
    EXPECT_EQ(TurnOf(asha).ActiveCount(), 2);
    asha.Pack();
    Await(asha, Codes::PACK_WINNER_EVENT);
    EXPECT_EQ(FundsOf(bela).hammers, 14);
    EXPECT_EQ(FundsOf(chand).hammers, 30);
}

TEST_F(Dealer, AnAllInMakesASidePotAndUnmatchedChipsGoBack) {
    // Asha is in for 150 and the others for 200 each. That makes 450 for all three and 100 for
    // Bela and Chand alone.
    AshaGoesAllIn();
    const auto pots = Await<std::vector<JsonUtils::SideChips>>(chand, Codes::SIDE_POT_EVENT);
    EXPECT_EQ(Json::Write(pots),
              R"([{"PotValue":450,"PotNumber":0,"TotalPot":2},{"PotValue":100,"PotNumber":1,"TotalPot":2}])");
    // Chand packs instead of matching the 200, so it returns to Bela. Asha's trail takes the 450
    // for a gain of 300; Bela gets the 100 after paying 200.
    TurnOf(bela).Chaal(200);
    TurnOf(chand).Pack();

    EXPECT_EQ(Await<JsonUtils::ReturnChips>(chand, Codes::RETURNED_CHIPS).ReturnedChips, 200);
    EXPECT_EQ(Await(chand, Codes::MAX_POT_WINNER_EVENT).Items().size(), 2U);
    EXPECT_EQ(Gain(asha), 300);
    EXPECT_EQ(Gain(bela), -100);
}

TEST_F(Dealer, ALeaverForfeitsEvenAStakeThatNobodyMatched) {
    AshaGoesAllIn();
    TurnOf(bela).Chaal(200);
    TurnOf(chand);
    ASSERT_TRUE(bela.Leave());

    // Only Chand can still bet, so the hand is shown down. Bela's raise, which nobody matched, is not given back: it
    // goes to the last pot, which only Chand can win.
    EXPECT_EQ(Await(asha, Codes::MAX_POT_WINNER_EVENT).Items().size(), 2U);
    EXPECT_THAT(asha.EventsOf(Codes::RETURNED_CHIPS), testing::IsEmpty());
    // Bela loses 400: the boot, 100 and the raise. The last pot holds 50 from each of the two and
    // that raise, so Chand takes 300 for the 200 paid in, and the three results add up to zero.
    EXPECT_EQ(Gain(bela), -400);
    EXPECT_EQ(Gain(asha), 300);
    EXPECT_EQ(Gain(chand), 100);
}

TEST_F(Dealer, OnlyTheDealerChoosesTheVariationAndNotForLong) {
    Sit({&asha, &bela}, "variation11100");
    Await(asha, Codes::CHOOSE_VARIATION);
    // Sent first on purpose of order: if the choice of a player who is not dealing counted, the
    // inform below would name the wrong game.
    bela.Raise(Codes::VARIATION_SELECTED, "ak47_table");
    asha.Raise(Codes::VARIATION_SELECTED, "muflis_table");
    EXPECT_EQ(Await(bela, Codes::VARIATION_INFORM)["GameType"], "muflis_table");
    // In this game the low hand wins, so Bela's pair beats Asha's trail, which shows that the
    // choice reached the comparison.
    TurnOf(bela).Show();
    EXPECT_EQ(Await<std::vector<CardWinner>>(bela, Codes::MAX_POT_WINNER_EVENT).at(0).Position, bela.position);

    // Bela deals the next hand and does not choose. The first inform was taken off the list above,
    // so this one belongs to the new hand and must come after exactly 15 seconds.
    Await(bela, Codes::CHOOSE_VARIATION);
    const auto asked = link.Clock().Now();
    Await(bela, Codes::VARIATION_INFORM);
    EXPECT_EQ(link.Clock().Now() - asked, 15s);
}

TEST_F(Dealer, ACrashVoidsTheHandButWalkingOutDoesNot) {
    Options().botsFillTo = 3;
    Sit({&asha});
    TurnOf(asha);
    // The hand is open when the server restarts, so the boot must come back and leave Asha where
    // she began. Walking out of a later hand costs her that boot.
    link.Restart();
    link.Pump();
    EXPECT_EQ(Gain(asha), 0);

    asha.ForgetTable();
    ASSERT_TRUE(asha.LogIn("asha"));
    Sit({&asha});
    Await(asha, Codes::GAME_CARDS);
    Await(asha, Codes::GAME_CARDS);
    ASSERT_TRUE(asha.Leave());
    EXPECT_EQ(Gain(asha), -100);
}

TEST_F(Dealer, AHandThatCannotBeBookedIsVoidAndTheTableGoesOn) {
    Sit({&asha, &bela});
    TurnOf(bela).Pack();
    // While this SQLite setting is on, writes fail, so the hand that Bela's pack has just ended
    // cannot be recorded. It has to go off again before the next hand is booked.
    Books().database.RunScript("PRAGMA query_only = ON");
    link.Advance(1s);
    Books().database.RunScript("PRAGMA query_only = OFF");
    EXPECT_EQ(asha.screen, TablePlayer::Screen::Idle);
    // Bela packed and would have lost the boot of 100; a void hand takes nothing.
    EXPECT_EQ(Gain(bela), 0);
    TurnOf(asha);
}

}  // namespace
