#include "game/states/MyTurn.h"
#include "game/states/TurnBaseState.h"
#include "support/table/TableDriver.h"

namespace {

using namespace std::chrono_literals;

// A click this far into the 30 s turn, as a player who thought it over does.
constexpr double kLateInTheBar = 28.6;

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

    // Later still, it is refused; the screen takes it back as soon as it hears so.
    constexpr auto kEachWay = 3000ms;
    Line().Delay(kEachWay);
    table.WaitForMyTurn();
    Step(kLateInTheBar);
    chips = seat.Chips;
    table.Chaal();
    ASSERT_LT(seat.Chips, chips);
    const double roundTrip = 2 * std::chrono::duration<double>(kEachWay).count();
    ASSERT_TRUE(StepUntil([&] { return seat.Chips == chips; }, roundTrip + 0.5));
    EXPECT_FALSE(inHand());
    EXPECT_FALSE(seat.ChaalAmountView->Object()->IsActiveInHierarchy());
    Snapshot("slow_line_refused");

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
