/*
 * Drives the table's screen object directly and checks its stake buttons, booked moves, pot
 * figures and animations, and the way out on a forced logout. The tests sit down through
 * TableDriver, take the TableController from it, and call its methods or start its routines with
 * chosen values. They then step time and read the screen. Several stop a routine halfway or run it
 * to its end, to show what state the screen is left in.
 */
#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/TableProperties.h"
#include "game/states/TurnBaseState.h"
#include "lobby/LobbyNotifications.h"
#include "platform/engine/Service.h"
#include "support/table/TableDriver.h"

TEST_F(Journey, StakeStaysWithinItsBounds) {
    // The steps of a case run on from one another, beginning at the minimum, so each expected
    // stake depends on the ones before it.
    struct Case {
        const char* caption;
        const char* chaalLimit;
        int min, max;
        // Each step's sign, and the stake after it.
        std::vector<std::pair<char, int>> steps;
    };
    // A blind's minus halves the stake but stops at the minimum: 500, 250, then 200 instead of
    // 125. Its plus goes straight to the maximum, or to half the chaal limit where that is lower:
    // 500 rather than 800 with a limit of 1000. If that half lies under the minimum, as with 600,
    // the stake stays put. With "-1" or an empty limit only the maximum counts.
    const Case cases[] = {
        {"Chaal", "1000", 200, 400, {{'-', 200}, {'+', 400}, {'+', 400}, {'-', 200}, {'-', 200}}},
        {"Chaal", "1000", 400, 400, {{'+', 400}, {'-', 400}}},
        {"Blind", "1000", 200, 800, {{'+', 500}, {'-', 250}, {'-', 200}, {'+', 500}}},
        {"Blind", "1000", 600, 1000, {{'+', 600}, {'-', 600}}},
        {"Blind", "-1", 5000, 45000, {{'+', 45000}, {'-', 22500}, {'-', 11250}, {'-', 5625}, {'-', 5000}, {'-', 5000}}},
        {"Blind", "", 200, 400, {{'+', 400}}},
    };
    TableDriver table(*this);
    table.SitDown();
    table.WaitForMyTurn();
    TableController& screen = table.Screen();

    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.caption << " from " << test.min << " to " << test.max);
        PlayerConfig::SetTableRules({.MaxChaal = test.chaalLimit});
        screen.SetChaalButtonText(test.caption);
        // The maximum is passed before the minimum, the reverse of their order in Case.
        screen.ShowChaalAmountView(test.max, test.min, test.min);
        for (const auto& [sign, stake] : test.steps) {
            Click(sign == '+' ? *screen.PlusAmountButton : *screen.MinusAmountButton);
            EXPECT_EQ(screen.GetCurrentChaal(), stake);
            EXPECT_EQ(TextOf("stake"), Decimal(stake).ToGroupedString());
            // Minus is off exactly at the minimum, so a further minus in the lists falls on a
            // disabled button and must change nothing.
            EXPECT_EQ(screen.MinusAmountButton->IsInteractable(), stake > test.min);
        }
    }
}

TEST_F(Journey, MovesBookedOutsideTheTurn) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    TablePlayer& ravi = table.AddRival("ravi");
    // Ravi does nothing on his turn, so the turn stays with him while the user books moves.
    TableDriver::OnEachTurn(ravi, [] {});
    WaitFor([] { return TableDriver::IsMyTurn() || TableDriver::IsIn<TurnBaseState>(); });
    // Either player may be first to act. If it is the user, a chaal hands the turn on, because
    // moves are booked only outside it.
    if (table.IsMyTurn()) table.Chaal();
    table.WaitFor<TurnBaseState>();
    TableController& screen = table.Screen();
    QObject listener;
    QStringList posted;
    // These are the notifications of moves really made. The list must still be empty at the end,
    // since each tap below only books or unbooks. The name is captured by value because the loop
    // variable is gone when an observer runs.
    for (const QString& move : {TableController::CHAAL_BUTTON_CLICK, TableController::PACK_BUTTON_CLICK,
                                TableController::SHOW_BUTTON_CLICK}) {
        NotificationCenter::Default().AddObserver(&listener, move, [&posted, move] { posted << move; });
    }

    // A tap books a move, or takes the booking back; chaal and pack are never booked together.
    const std::tuple<const char*, bool, bool> taps[] = {
        {"chaal", true, false}, {"pack", false, true}, {"chaal", true, false}, {"chaal", false, false}};
    for (const auto& [button, chaal, pack] : taps) {
        Click(QString("footer/") + button);
        EXPECT_EQ(std::pair(screen.IsAutoChaal(), screen.IsAutoPack()), std::pair(chaal, pack)) << button;
    }

    // A show is announced to the table even when it is only booked; a side show is not.
    screen.ShowShowButton(false);
    screen.EnableShowCheckbox();
    StepFrame();
    Click("footer/show");
    EXPECT_TRUE(screen.IsAutoShow());
    screen.ShowShowButton(true);
    Click("footer/show");
    EXPECT_FALSE(screen.IsAutoShow());
    Step(0.1);
    // Show was tapped twice, but the second tap came after the switch to a side show, so only one
    // announcement may reach ravi. The next line reads the first event, so the test stops here
    // without one.
    ASSERT_EQ(ravi.EventsOf(PhotonEventCodes::SHOW_EVENT_POPUP).size(), 1);
    EXPECT_EQ(Json::Read<QString>(ravi.EventsOf(PhotonEventCodes::SHOW_EVENT_POPUP)[0].content.Text()),
              "asha ask for show");
    EXPECT_THAT(posted, testing::IsEmpty());
}

TEST_F(Journey, PotFollowsTheDealer) {
    TableDriver table(*this);
    table.SitDown();
    table.WaitForMyTurn();
    TableController& screen = table.Screen();
    const Decimal pot = Decimal::Parse(Service<RoomClient>().RoomProperty(TableProperties::kPotValue).Text());

    // A count-up never passes the dealer's figure.
    for (const auto& [stake, shown] : {std::pair{Decimal(40), pot - 60}, std::pair{Decimal(1000), pot}}) {
        // Each round starts 100 below the dealer's figure. Adding 40 ends 60 below it, while
        // adding 1000 would end 900 above it and is held at the figure.
        screen.SetPotChipsValue((pot - 100).ToString());
        screen.StartRoutine(screen.AnimateTextSet(stake, true));
        Step(0.2);
        EXPECT_EQ(TextOf("potAmount"), shown.ToGroupedString());
    }

    screen.SidePotEvent({{900, 0}, {12000, 1}, {400, 2}, {300, 3}, {200, 4}, {100, 5}, {50, 6}, {7, 9}});
    Snapshot("table_side_pots", 2.1);
    EXPECT_TRUE(Sees("12000"));
    EXPECT_EQ(screen.SideChips[2]->LocalPosition().x(), screen.EndValue[2]);

    // A pot won right beside its slot is still seen on its way for a frame.
    const Vec2 beside = screen.SideChips[1]->Position() + Vec2(1.5, -1.5);
    screen.StartRoutine(screen.AnimatePot(beside, 1, 400));
    // The panel is on before any frame has passed, so the routine's first part runs inside
    // StartRoutine. One frame later it is off again, already at its goal.
    EXPECT_TRUE(screen.AnimPotPanel->IsActiveSelf());
    StepFrame();
    EXPECT_FALSE(screen.AnimPotPanel->IsActiveSelf());
    EXPECT_EQ(screen.AnimPotPanel->Position(), beside);

    // The next hand has its pot back, and no side pots.
    table.PlayHandOut();
    table.WaitForMyTurn();
    EXPECT_EQ(TextOf("potAmount"), screen.TableChipsValue.ToGroupedString());
    EXPECT_FALSE(Sees("12000"));
    EXPECT_EQ(screen.PotValue[0]->Text(), "");
}

TEST_F(Journey, RingsAndHammerComeToRest) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown(GameType::MUFLIS_TABLE);
    TablePlayer& ravi = table.AddRival("ravi", {}, GameType::MUFLIS_TABLE);
    table.WaitForMyTurn();
    EXPECT_EQ(TextOf("mode"), "Muflis");
    TableController& screen = table.Screen();
    PlayerController& me = table.Me();
    PlayerController& rival = table.SeatOf(ravi);

    screen.ShowRings();
    for (const auto sweep : {&TableController::DiagonalYelloTranslate, &TableController::AllRings}) {
        // Each sweep must still be running after 1.4 s and end within the next 1.5 s, with the
        // rings gathered at the rival's seat.
        const RoutineHandle run = screen.StartRoutine((screen.*sweep)(me.RingSource, rival.RingSource, false, 2));
        Step(1.4);
        EXPECT_TRUE(run.IsRunning());
        WaitFor([&] { return !run.IsRunning(); }, 1.5);
        Step(0.1);
        for (const auto& ring : screen.Rings) EXPECT_LT(Distance(ring->Position(), rival.RingSource->Position()), 1);
    }

    // The state that threw it ends in mid-flight.
    const Vec2 home = me.HammerObject->Position();
    const RoutineHandle thrower = screen.StartRoutine(screen.HammerAnim(me.HammerObject, rival.HammerObject));
    Step(0.2);
    // Only 0.2 s into the throw its routine is stopped. The hammer must still get back to its
    // place and be hidden, so that cannot depend on the routine running on.
    thrower.Stop();
    Step(2);
    EXPECT_LT(Distance(me.HammerObject->Position(), home), 1);
    EXPECT_FALSE(me.HammerObject->IsActiveSelf());
}

TEST_F(Journey, WinnerMessageOutlivesItsRoutine) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    const RoutineHandle message = table.Screen().StartRoutine(table.Screen().WinningMessage("Trail"));
    Step(1);
    EXPECT_EQ(TextOf("winnerMessage"), "Trail");
    message.Stop();
    // The message must be gone 5.2 s after it began, although its routine was stopped after 1 s
    // and can no longer take it away.
    Step(4.2);
    EXPECT_FALSE(Find("winnerMessage"));
}

TEST_F(Journey, ForcedLogOutAtTheTable) {
    TableDriver table(*this);
    table.SitDown();
    table.WaitForCards();
    // The notice is posted in the middle of a hand. It must end the stay in the room and remove
    // the stored player data, as well as change the scene.
    NotificationCenter::Default().Post(LobbyNotifications::ExitToSeen, nullptr);
    WaitForScene(Scenes::LOGIN_SCENE, 1);
    EXPECT_FALSE(Service<RoomClient>().InRoom());
    EXPECT_FALSE(PlayerConfig::GetPlayerData());
}
