/*
 * Plays whole hands at the table, from the deal through shows, packs and a time-out to the pot,
 * including all-in stakes, booked moves and wild cards. A TableDriver taps for the player and
 * waits for the game's states, while bots or scripted rivals take the other seats. Where cards are
 * rigged or chips set, that happens before the player sits down, since the numbers expected later
 * follow from them.
 */
#include "game/states/CardCompareState.h"
#include "game/states/MyTurn.h"
#include "game/states/NextGameWaitState.h"
#include "game/states/PackState.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/TurnBaseState.h"
#include "game/states/WinnerState.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

TEST_F(Journey, FirstHand) {
    TableDriver table(*this);
    // Ace, king and queen of spades make a pure sequence, which beats the pair of nines and the
    // loose 2, 5, 7, so the player wins the show.
    table.Rig("As Ks Qs  9h 9d 4c  2c 5d 7h");
    PracticeToLobby();
    GoToTable(*this);
    const Decimal opening = ServerChips();
    Snapshot("hand_01_waiting");
    // The table counts whole chips, so a fraction in the books is cut off before the two are
    // compared.
    const auto expectBooksAgree = [&] { EXPECT_EQ(table.Me().Chips, ServerChips().Truncate()); };

    // A hand that ends in a show.
    table.WaitFor<SetDealerCardsState>();
    Snapshot("hand_02_limits", 1.5);
    EXPECT_TRUE(table.Screen().GameLimitView->IsActiveInHierarchy());
    Snapshot("hand_03_boots", 1.8);
    Snapshot("hand_04_deal", 1.2);
    table.WaitFor<TurnBaseState>();
    Snapshot("hand_05_other_turn");
    EXPECT_EQ(table.Screen().TableChips->Text(), "300");

    table.WaitForMyTurn();
    Snapshot("hand_06_my_turn");
    EXPECT_EQ(table.Screen().ChaalButtonText->Text(), "Blind");
    table.Chaal();
    Snapshot("hand_07_blind", 0.3);

    table.WaitForMyTurn();
    table.See();
    const Decimal least = table.Screen().GetCurrentChaal();
    const Decimal chips = table.Me().Chips;
    // Raising only sets the stake, and the chaal pays it: from a least stake of 200 the raise
    // makes 400, which is what the chips then drop by.
    table.Raise();
    Snapshot("hand_08_seen", 1);
    EXPECT_TRUE(table.ShowsFaces(table.Me()));
    table.Chaal();
    EXPECT_EQ(table.Me().Chips, chips - least * 2);

    // Ends when the cards are compared or when StepUntil gives up. The show waits until just two
    // players are left in the hand; before that the player calls.
    while (StepUntil([&] { return table.IsMyTurn() || table.IsIn<CardCompareState>(); }) && table.IsMyTurn()) {
        table.PlayersInHand() == 2 ? table.Show() : table.Chaal();
    }
    Snapshot("hand_09_showdown", 1.5);
    table.WaitFor<WinnerState>();
    Snapshot("hand_10_pot", 0.3);
    Snapshot("hand_11_winner", 2);
    EXPECT_TRUE(Sees("Pure Sequence"));
    table.WaitFor<NextGameWaitState>();
    EXPECT_TRUE(Sees("Next game start shortly, Please wait...5"));
    Snapshot("hand_12_countdown");
    expectBooksAgree();
    EXPECT_GT(ServerChips(), opening);

    // A pack.
    table.WaitForMyTurn();
    EXPECT_TRUE(table.Screen().TableChips->IsActiveInHierarchy());
    table.Pack();
    Snapshot("hand_13_packed", 1);
    EXPECT_FALSE(table.Screen().ChaalButton->IsActiveInHierarchy());
    table.WaitFor<NextGameWaitState>();
    expectBooksAgree();

    // A time-out.
    table.WaitForMyTurn();
    // Lets 24 s of the turn pass without a move; the pack must then come by itself within 6 more.
    Snapshot("hand_14_time_runs_out", 24);
    table.WaitFor<PackState>(6);
    EXPECT_EQ(table.Me().PlayerType, TeenPattiGame::PACK);
    table.WaitFor<NextGameWaitState>();
    expectBooksAgree();

    Click("menu");
    Step(0.3);
    Click("menuPopup/exit");
    WaitForScene(Scenes::GAME_MENU);
    EXPECT_EQ(TextOf("coins"), ServerChips().ToGroupedString());
}

TEST_F(Journey, FullTableUpToThePotLimit) {
    constexpr int kRivals = 6;
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    for (int number = 1; number <= kRivals; ++number) {
        TablePlayer& rival = table.AddRival("rival" + QString::number(number));
        // Each rival stakes what it is offered and neither packs nor shows, so it takes the pot
        // limit to end the hand, with all seven hands open.
        TableDriver::OnEachTurn(rival, [&rival] { rival.Chaal(rival.Bounds().offered); });
    }

    // The dealer leaves even the longest deal its time.
    table.WaitFor<TurnBaseState>();
    EXPECT_TRUE(table.Me().SeeCardButton->IsActiveInHierarchy());
    table.WaitForMyTurn();
    Snapshot("full_table");

    while (StepUntil([&] { return table.IsMyTurn() || table.IsIn<WinnerState>(); }) && table.IsMyTurn()) table.Chaal();
    Snapshot("full_table_showdown", 2.5);
    for (const auto& seat : table.Game().AvailablePlayers) EXPECT_TRUE(table.ShowsFaces(*seat));
    table.WaitFor<NextGameWaitState>();
    EXPECT_EQ(table.Me().Chips, ServerChips());
}

TEST_F(Journey, AllInWithSidePots) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.Rig("As Ah Ad  Ks Kh 5d  2c 3d 6h");
    LogInToLobby();
    // The boot and one blind stake cost 100 each, which leaves the 50 that the button offers as
    // all in.
    table.SetChips(250);
    table.SitDown();
    TablePlayer& bela = table.AddRival("bela");
    TablePlayer& chen = table.AddRival("chen");

    table.WaitForMyTurn();
    table.Chaal();
    table.WaitForMyTurn();
    Snapshot("all_in_offered");
    EXPECT_EQ(table.Screen().ChaalButtonText->Text(), "All In");
    EXPECT_EQ(table.Screen().ChaalAmountText->Text(), "50");
    table.Chaal();

    // The other two play on for a side pot, and Bela's last stake goes unmatched.
    TableDriver::OnEachTurn(chen, [&] { chen.Pack(); });
    WaitFor([&] { return chen.IsMyTurn(); });
    Snapshot("all_in_side_pot", 0.9);
    // The player can win no more than 250 from each seat, so the main pot stops at 3 * 250 = 750,
    // and later stakes go to the side pot.
    EXPECT_EQ(table.Screen().PotValue[0]->Text(), "750");
    EXPECT_TRUE(table.Screen().SideChips[1]->IsActiveInHierarchy());
    EXPECT_FALSE(table.Screen().PackButton->IsActiveInHierarchy());
    WaitFor([&] { return table.Screen().ReturnChips->IsActiveInHierarchy(); });
    Snapshot("all_in_returned", 0.4);

    table.WaitFor<WinnerState>();
    Snapshot("all_in_main_winner", 2.5);
    WaitForText("side pot");
    Snapshot("all_in_side_winner", 1.5);
    table.WaitFor<NextGameWaitState>();
    EXPECT_EQ(table.Me().Chips, 750);
    EXPECT_EQ(ServerChips(), 750);
    EXPECT_EQ(table.SeatOf(bela).Chips, Books().ledger.Balance(bela.UserId().toLongLong()).chips);
    EXPECT_FALSE(table.Screen().SideChips[1]->IsActiveInHierarchy());
}

TEST_F(Journey, AllInByAShow) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.Rig("As Ah Ad  Ks Kh 5d");
    LogInToLobby();
    // The boot takes 100 and the show the last 50. Bela's part counts up to the same 150, so the
    // winner ends with 300.
    table.SetChips(150);
    table.SitDown();
    table.AddRival("bela");

    table.PlayHandOut();

    EXPECT_EQ(ServerChips(), 300);
    EXPECT_EQ(table.Me().Chips, 300);
}

TEST_F(Journey, BookedMovesAndTheBlindLimit) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    TablePlayer& bela = table.AddRival("bela");
    // Taps while it is still bela's turn, then waits until the player's turn arrives and the
    // booked move is played. The member pointer lets the same steps book a chaal or a pack.
    const auto bookDuringBelasTurn = [&](void (TableDriver::*tap)()) {
        table.WaitFor<TurnBaseState>();
        (table.*tap)();
        table.WaitFor<MyTurn>();
    };

    constexpr int kBlindTurns = 4;
    for (int turn = 1; turn <= kBlindTurns; ++turn) {
        bookDuringBelasTurn(&TableDriver::Chaal);
        EXPECT_FALSE(table.IsMyTurn());
        // The boot counts as one more stake: after turn 1 two boots are gone, after turn 4 five.
        EXPECT_EQ(table.Me().Chips, backend::Store::kOpeningFunds.chips - TableDriver::kBoot * (turn + 1));
    }

    // This fifth turn is past the blind limit, so the cards are opened by force and the stake
    // doubles to two boots before the pack goes through.
    bookDuringBelasTurn(&TableDriver::Pack);
    EXPECT_EQ(table.Me().ChaalType, TeenPattiGame::SEEN);
    EXPECT_EQ(table.Screen().GetCurrentChaal(), TableDriver::kBoot * 2);
    EXPECT_FALSE(table.Me().WaveView->IsActiveInHierarchy());
    table.WaitFor<PackState>(0.6);
    table.WaitFor<WinnerState>();
    Snapshot("hand_won_by_packing", 2.5);
    EXPECT_EQ(table.Screen().WinnerList.at(0).Position, bela.position);
    EXPECT_FALSE(table.ShowsFaces(table.SeatOf(bela)));
}

namespace {

constexpr int kBlindTurns = 4;
constexpr int kLeftAtTheBlindLimit = TableDriver::kBoot * 3 / 2;

// Enough for a blind stake at the blind limit, but not for the seen one that the forced look asks for. Returns during
// the rival's turn before that.
void PlayBlindUpToTheLimit(Journey& journey, TableDriver& table) {
    journey.LogInToLobby();
    // With a boot of 100 this is 100 * 5 + 150 = 650. The boot and four blind stakes take 500, and
    // the 150 left lie between the blind stake of 100 and the seen one of 200.
    table.SetChips(TableDriver::kBoot * (kBlindTurns + 1) + kLeftAtTheBlindLimit);
    table.SitDown();
    table.AddRival("bela");
    for (int turn = 1; turn <= kBlindTurns; ++turn) {
        table.WaitForMyTurn();
        table.Chaal();
    }
    table.WaitFor<TurnBaseState>();
    EXPECT_EQ(table.Me().Chips, kLeftAtTheBlindLimit);
}

}  // namespace

TEST_F(Journey, ABookedChaalAtTheBlindLimitGoesAllIn) {
    TableDriver table(*this, TableDriver::kNoBots);
    PlayBlindUpToTheLimit(*this, table);
    table.Chaal();

    table.WaitFor<MyTurn>();
    EXPECT_EQ(table.Me().ChaalType, TeenPattiGame::SEEN);
    EXPECT_EQ(table.Screen().ChaalButtonText->Text(), "All In");
    EXPECT_FALSE(table.IsMyTurn());
    WaitFor([&] { return table.Me().Chips == 0; }, 3);
}

TEST_F(Journey, WildCards) {
    TableDriver table(*this, TableDriver::kNoBots);
    // The seventh card, 7c, is the hukum and makes sevens wild. The player's 7d then stands for a
    // third king, which turns the pair into the trail expected at the end.
    table.Rig("Ks Kh 7d  2c 3d 9h  7c");
    table.SitDown(GameType::HUKUM);
    table.AddRival("bela", {}, GameType::HUKUM);

    table.WaitForMyTurn();
    table.See();
    Snapshot("hukum_seen", 1.2);
    EXPECT_TRUE(table.Screen().HukumCard->IsActiveInHierarchy());
    EXPECT_TRUE(table.Me().finalCard3->IsActiveInHierarchy());
    table.Show();
    table.WaitFor<WinnerState>();
    Snapshot("hukum_winner", 2.5);
    EXPECT_TRUE(Sees("Trail"));
}
