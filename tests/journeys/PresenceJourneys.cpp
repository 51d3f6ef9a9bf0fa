#include "game/states/NextGameWaitState.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/TurnBaseState.h"
#include "game/states/WinnerState.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

namespace {

void ExpectTableAgreesWith(TablePlayer& witness) {
    for (const auto& [position, seat] : witness.seats) {
        if (!seat.active) continue;
        const PlayerController& shown = *TableDriver::Game().SeatAt(position);
        EXPECT_EQ(shown.Chips, seat.chips) << "at " << position;
        EXPECT_EQ(shown.ChaalType, seat.seen) << "at " << position;
        EXPECT_TRUE(shown.Card3->IsActiveInHierarchy()) << "at " << position;
    }
    EXPECT_EQ(TableDriver::PlayersInHand(), witness.ActiveCount());
    EXPECT_EQ(TableDriver::Screen().TableChipsValue, Decimal::Parse(witness.Client().RoomProperty("PotValue").Text()));
}

}  // namespace

TEST_F(Journey, LateJoin) {
    TableDriver table(*this, TableDriver::kNoBots);
    LogInToLobby();
    TablePlayer& bela = table.AddRival("bela");
    TablePlayer& chen = table.AddRival("chen");
    TablePlayer& dev = table.AddRival("dev");
    TableDriver::OnEachTurn(dev, [&] { dev.Pack(); });
    bela.onMyTurn = nullptr;
    WaitFor([&] { return bela.IsMyTurn(); });
    chen.See();

    // The newcomer watches the hand as it stands.
    table.SitDown();
    table.WaitFor<TurnBaseState>(1);
    Snapshot("late_join", 1.5);
    ExpectTableAgreesWith(bela);
    EXPECT_TRUE(table.Screen().NextGameWaitMessageGuest->IsActiveInHierarchy());
    EXPECT_TRUE(table.SeatOf(dev).CardPackObject->IsActiveInHierarchy());
    EXPECT_TRUE(table.SeatOf(bela).WaveView->IsActiveInHierarchy());

    bela.Chaal();
    WaitFor([&] { return !bela.IsMyTurn() && chen.IsMyTurn(); });
    WaitFor([&] { return bela.IsMyTurn(); });
    ExpectTableAgreesWith(bela);
    EXPECT_FALSE(table.Screen().ChaalAmountView->IsActiveInHierarchy());
    bela.Show();
    table.WaitFor<WinnerState>();
    Snapshot("late_join_winner", 2.5);

    // The next hand deals the newcomer in, and a later one is shown waiting.
    table.WaitForCards();
    EXPECT_EQ(table.PlayersInHand(), 4);
    const TablePlayer& esha = table.AddRival("esha");
    Snapshot("late_join_of_another");
    EXPECT_TRUE(table.SeatOf(esha).Object()->IsActiveInHierarchy());
    EXPECT_EQ(table.SeatOf(esha).PlayerType, TeenPattiGame::GUEST);
    EXPECT_EQ(table.PlayersInHand(), 4);
}

TEST_F(Journey, ReturnFromBackground) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    TablePlayer& bela = table.AddRival("bela");
    TablePlayer& chen = table.AddRival("chen");
    const auto awayUntil = [this](const std::function<bool()>& condition) {
        Engine::Get().SetPaused(true);
        WaitFor(condition);
        Engine::Get().SetPaused(false);
        WaitFor([] { return !TableDriver::Game().InBackground; }, 1);
    };
    const auto myTurnHasCome = [&] { return bela.turn && bela.turn->Position == table.Me().GlobalPosition; };

    // Away from the middle of the deal until the player's own turn.
    table.WaitFor<SetDealerCardsState>();
    WaitFor([&] { return table.Me().Card1->IsActiveInHierarchy(); });
    awayUntil(myTurnHasCome);
    ASSERT_TRUE(table.IsMyTurn());
    Snapshot("back_from_background");
    ExpectTableAgreesWith(bela);
    table.See();
    table.Chaal();

    // The moves made meanwhile are charged to those who made them, and the player's cards are still face up.
    table.WaitFor<TurnBaseState>();
    awayUntil(myTurnHasCome);
    ExpectTableAgreesWith(bela);
    EXPECT_TRUE(table.ShowsFaces(table.Me()));
    EXPECT_EQ(table.Screen().ChaalButtonText->Text(), "Chaal");
    table.Chaal();

    // Away so long that the turn runs out: the limits stand in place of the buttons.
    table.WaitFor<TurnBaseState>();
    Engine::Get().SetPaused(true);
    WaitFor([&] { return bela.ActiveCount() == 2; }, 60);
    Engine::Get().SetPaused(false);
    WaitFor([&] { return chen.IsMyTurn(); });
    Snapshot("back_after_time_out");
    EXPECT_TRUE(table.Screen().GameLimitView->IsActiveInHierarchy());
    EXPECT_FALSE(table.Screen().PackButton->IsActiveInHierarchy());
    EXPECT_FALSE(table.Screen().ChaalAmountView->IsActiveInHierarchy());

    chen.Show();
    table.WaitFor<NextGameWaitState>();
    EXPECT_EQ(table.Me().Chips, ServerChips());
    table.WaitForCards();
}

TEST_F(Journey, PauseBeforeTheFirstHand) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    table.AddRival("bela");
    Step(0.1);

    Engine::Get().SetPaused(true);
    Step(1);
    Engine::Get().SetPaused(false);

    table.WaitForMyTurn();
}

TEST_F(Journey, PauseAloneLeavesTheTable) {
    TableDriver table(*this);
    table.SitDown();
    table.WaitForCards();

    Engine::Get().SetPaused(true);
    WaitForScene(Scenes::GAME_MENU);
    Engine::Get().SetPaused(false);
    Step(2);

    EXPECT_FALSE(Service<RoomClient>().InRoom());
}

TEST_F(Journey, LostConnectionKeepsTheSeat) {
    TableDriver table(*this, TableDriver::kNoBots);
    // The lobby pays a new account's bonus and welcome gift whenever it is open, so also while the line is cut; and a
    // hand's stacks are fixed at the deal, so a payment during the hand reaches the seat only with the next one.
    LogInToLobby();
    SettleLobby(*this);
    table.SitDown(GameType::HUKUM);
    TablePlayer& bela = table.AddRival("bela", {}, GameType::HUKUM);
    table.WaitForMyTurn();
    table.See();
    const std::vector<Card> cards = table.Me().Cards;

    Line().Cut();
    WaitForScene(Scenes::GAME_MENU);
    GameController::Instance->TypeOfGame = GameType::NONE;  // as after a restart
    Line().Restore();
    table.WaitForMyTurn();

    Snapshot("back_after_lost_connection");
    EXPECT_EQ(table.Me().Cards, cards);
    EXPECT_TRUE(table.Screen().HukumCard->IsActiveInHierarchy());
    ExpectTableAgreesWith(bela);
    table.PlayHandOut();
    EXPECT_EQ(table.Me().Chips, ServerChips());
}
