#include "game/states/MyTurn.h"
#include "game/states/TurnBaseState.h"
#include "game/states/WinnerState.h"
#include "support/table/TableDriver.h"

namespace {

using namespace std::chrono_literals;

// A click this far into the 30 s turn, as a player who thought it over does.
constexpr double kLateInTheBar = 28.6;
// Each way, a line so slow that such a click comes after the dealer has packed the seat.
constexpr auto kTooSlow = 3000ms;
// Until the refusal, or the dealer's pack that comes before it, is back on the screen.
constexpr double kRoundTrip = 2 * std::chrono::duration<double>(kTooSlow).count() + 0.5;

}  // namespace

TEST_F(Journey, AMoveMadeInTimeCountsOnASlowLine) {
    TableDriver table(*this);
    table.SitDown();
    const PlayerController& seat = table.Me();
    const auto inHand = [&] {
        return std::ranges::count(table.Game().PlayerContainer->GetActivePlayers(), &seat) == 1;
    };

    // The click reaches the server after the bar has closed, and after the turn's 30 s.
    Line().Delay(1500ms);
    table.WaitForMyTurn();
    Step(kLateInTheBar);
    Decimal chips = seat.Chips;
    table.Chaal();
    const Decimal stake = chips - seat.Chips;
    WaitFor([&] { return table.IsIn<TurnBaseState>(); });
    EXPECT_EQ(Decimal::Parse(table.Game().Game->PlayerTurnData.value().ChalValue), stake);
    EXPECT_TRUE(inHand());
    EXPECT_EQ(seat.Chips, chips - stake);
    Snapshot("slow_line_counted");

    // Later still, it is refused; the screen takes it back as soon as it hears so. Her pack leaves only bots, who
    // show down at once, so the hand is over by the time the stake arrives; the winners stand.
    Line().Delay(kTooSlow);
    table.WaitForMyTurn();
    Step(kLateInTheBar);
    chips = seat.Chips;
    table.Chaal();
    ASSERT_LT(seat.Chips, chips);
    ASSERT_TRUE(StepUntil([&] { return seat.Chips == chips; }, kRoundTrip));
    EXPECT_FALSE(inHand());
    EXPECT_FALSE(seat.ChaalAmountView->Object()->IsActiveInHierarchy());
    Snapshot("slow_line_refused");
    table.WaitFor<WinnerState>();
    EXPECT_NE(table.Game().Game->WinnerPosition, seat.GlobalPosition);
    EXPECT_EQ(seat.Chips, chips);

    // On a quick line the refusal comes while the chips are still flying to the pot, and they go nowhere. The game
    // is made to believe that it has seen its cards, which the server knows better.
    Line().Delay(0ms);
    table.WaitForMyTurn();
    const auto stakes = [] { return Engine::Get().Find("CoinPanel")->Children().size(); };
    const std::size_t flown = stakes();
    chips = seat.Chips;
    table.Me().ChaalType = TeenPattiGame::SEEN;
    table.Chaal();
    Step(1);
    EXPECT_EQ(seat.Chips, chips);
    EXPECT_EQ(stakes(), flown);
    EXPECT_TRUE(table.IsMyTurn());
}

TEST_F(Journey, AMoveRefusedAfterTheLastPackIsTakenBack) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    const TablePlayer& bela = table.AddRival("bela");
    const PlayerController& seat = table.Me();

    // Two people: the dealer's pack at the timeout leaves bela alone, and she has won before the stake arrives.
    Line().Delay(kTooSlow);
    table.WaitForMyTurn();
    Step(kLateInTheBar);
    const Decimal chips = seat.Chips;
    table.Chaal();
    ASSERT_LT(seat.Chips, chips);
    ASSERT_TRUE(StepUntil([&] { return seat.Chips == chips; }, kRoundTrip));
    EXPECT_FALSE(seat.ChaalAmountView->Object()->IsActiveInHierarchy());
    table.WaitFor<WinnerState>();
    Snapshot("slow_line_refused_last");
    EXPECT_EQ(table.Game().Game->WinnerPosition, bela.position);
    EXPECT_EQ(seat.Chips, chips);
    EXPECT_EQ(seat.Chips, bela.seats.at(seat.GlobalPosition).chips);
}
