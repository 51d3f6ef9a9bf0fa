/*
 * Drives the player and scripted rivals through hands at a table, and checks how the table's
 * states, seats, chips and screen respond to events from the dealer, the player's moves,
 * notifications and room changes. The fixture seats the player first and Bela second, and the
 * tests start from there. They wait for a state, inject input directly through `FromDealer`,
 * `Post` or the controller, advance time in steps, then read the seats and the screen. Injected
 * events are handled within the call, so several in a row act on the table before any frame
 * passes.
 */
#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/states/CardCompareState.h"
#include "game/states/HiddenState.h"
#include "game/states/MyTurn.h"
#include "game/states/NextGameWaitState.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/SetPlayersState.h"
#include "game/states/TurnBaseState.h"
#include "game/states/WinnerState.h"
#include "platform/engine/Service.h"
#include "support/table/TableDriver.h"
#include "table/popups/MenuPopup.h"

namespace {

using Codes = PhotonEventCodes;

// The player and Bela, before their first hand. Bela moves first.
class InRoom : public Journey {
protected:
    static void Post(const QString& name, std::any argument = {}) {
        NotificationCenter::Default().Post(name, nullptr, std::move(argument));
    }
    template <class Record>
    static void FromDealer(std::uint8_t code, const Record& content) {
        // Calls the handler directly with the server's actor number, because the same event under
        // a player's number can be ignored. See OnlyTheServerSpeaksForTheDealer.
        TableDriver::Game().OnPhotonEvent(code, Json::Write(content), kServerActor);
    }

    // Nobody else is at the next table, so it stays idle unless something of the old hand is still running.
    void ExpectSwitchLeavesAnIdleTable() {
        Post(MenuPopup::SWITCH_TABLE);
        // Bela goes after the switch is posted, so the old hand also loses its last rival while
        // the table is being abandoned.
        bela.Leave();
        // Read after the switch, so the comparison below covers only what happens during the idle
        // wait, such as a late payout or refund.
        const Decimal chips = table.Me().Chips;
        // The wait is meant to run out. A true result would mean that something moved the table
        // out of HiddenState within the 10 seconds.
        EXPECT_FALSE(StepUntil([] { return !TableDriver::IsIn<HiddenState>(); }, 10));
        EXPECT_TRUE(Sees("Searching table..."));
        EXPECT_EQ(table.Me().Chips, chips);
        EXPECT_FALSE(table.Me().Card1->IsActiveInHierarchy());
        EXPECT_FALSE(table.Screen().PackButton->IsActiveInHierarchy());
        EXPECT_THAT(Engine::Get().Find("CoinPanel")->Children(), testing::IsEmpty());
    }

    // Must stay declared before `bela`, whose initialiser uses it. Members are initialised in the
    // order of their declaration.
    TableDriver table{*this, TableDriver::kNoBots};
    // The comma operator seats the player before Bela is added. The reference stays in use after
    // further rivals join, so AddRival must not move the players it has already returned.
    TablePlayer& bela = (table.SitDown(), table.AddRival("bela"));
};

TEST_F(InRoom, OnlyTheServerSpeaksForTheDealer) {
    table.WaitForMyTurn();
    // Sends the same kind of event as FromDealer, but under Bela's actor number.
    const auto fromBela = [&](std::uint8_t code, const auto& content) {
        table.Game().OnPhotonEvent(code, Json::Write(content), bela.ActorNumber());
    };

    fromBela(Codes::PACK_WINNER_EVENT, CardWinner());
    fromBela(Codes::LEAVER_PLAYER_RESPONSE, QString());
    // Unlike the two events before it, this one is accepted from a player: its text must appear,
    // while the turn stays where it was.
    fromBela(Codes::SHOW_EVENT_POPUP, QString("bela ask for show"));
    Step(0.5);

    EXPECT_TRUE(table.IsMyTurn());
    EXPECT_TRUE(Sees("bela ask for show"));
}

TEST_F(InRoom, TheSnapshotEndsTheBackgroundEvenBeforeAnySeating) {
    table.Game().InBackground = true;
    // The snapshot is empty and nobody has been seated yet, so clearing the flag must not depend
    // on finding any seat in the record.
    FromDealer(Codes::FOREGROUND_PLAYER, GuestGameRecord());

    EXPECT_FALSE(table.Game().InBackground);
    EXPECT_TRUE(table.IsIn<HiddenState>());
}

TEST_F(InRoom, AnUnreadableEventOrStakeEndsOnlyItsOwnHandling) {
    // One problem for each of the three broken inputs below, in the same order: cut-off JSON, a
    // stake that is no number, and a call with too few arguments.
    for (const char* problem : {"Malformed JSON", "not a decimal", "argument is missing"}) ExpectProblem(problem);
    table.WaitForMyTurn();
    const Decimal chips = table.Me().Chips;

    table.Game().OnPhotonEvent(Codes::TURN_EVENT, "{\"Position\":", kServerActor);
    table.Game().OnRemoteCall({"PlayChaal", {"lots", 0}});
    table.Game().OnRemoteCall({"ShowPlayerRpc", {"100"}});

    EXPECT_TRUE(table.IsMyTurn());
    EXPECT_EQ(table.Me().Chips, chips);
    // Playing on to the end shows that the failed calls left nothing half done, such as a turn
    // already marked as used.
    table.PlayHandOut();
}

TEST_F(InRoom, AnUnreadableLastStakeLeavesTheStakeToOurOwnRecord) {
    ExpectProblem("last stake is not a decimal");
    table.WaitFor<TurnBaseState>();
    // A copy of the running turn, redirected to the own seat, so that only the stake is unreadable
    // and the rest of the event stays valid.
    PhotonUserData turn = table.Game().Game->PlayerTurnData.value();
    turn.Position = table.Me().GlobalPosition;
    turn.ChalValue = "lots";
    turn.LastChalStatus = "seen";

    FromDealer(Codes::TURN_EVENT, turn);

    EXPECT_TRUE(Logged("last stake is not a decimal"));
    EXPECT_TRUE(table.IsMyTurn());
    // With "lots" discarded, the amount comes from the table's own record, which is still the
    // boot, even though the event calls the last stake "seen".
    EXPECT_EQ(table.Screen().GetCurrentChaal(), TableDriver::kBoot);
}

TEST_F(InRoom, TheAnnouncerReportsMovesLongBeforeTheDealerWouldGoOnWithout) {
    // Upper bound for each of the three waits below. A move that is only picked up by some longer
    // fallback fails here, even if the game would get there in the end.
    constexpr double kAnimationSeconds = 1.8;
    table.WaitForMyTurn();
    table.Chaal();
    EXPECT_TRUE(StepUntil([&] { return bela.IsMyTurn(); }, kAnimationSeconds));

    bela.Chaal();
    EXPECT_TRUE(StepUntil(TableDriver::IsMyTurn, kAnimationSeconds));

    table.Show();
    EXPECT_TRUE(StepUntil(TableDriver::IsIn<CardCompareState>, kAnimationSeconds));
}

TEST_F(InRoom, ATurnTakesOneMove) {
    table.WaitForMyTurn();
    const Decimal chips = table.Me().Chips;

    table.Chaal();
    // The second stake and the pack come in the same turn with no step between, so both must be
    // dropped: one boot is paid, and two players remain in the hand.
    table.Chaal();
    table.Pack();
    table.WaitFor<TurnBaseState>();

    EXPECT_EQ(table.Me().Chips, chips - TableDriver::kBoot);
    EXPECT_EQ(table.PlayersInHand(), 2);
}

TEST_F(InRoom, ThePackOfTheOwnSeatTakesBackAStakeStillInFlight) {
    table.WaitForMyTurn();
    const auto stakes = [] { return Engine::Get().Find("CoinPanel")->Children().size(); };
    // Coins already lying in the panel, such as the boots. The pack must bring the count back to
    // this number, not to zero.
    const std::size_t flown = stakes();
    const Decimal chips = table.Me().Chips;
    table.Chaal();
    // The chips drop at once, before the dealer has confirmed anything. Without this the refund
    // checked below would prove nothing.
    ASSERT_LT(table.Me().Chips, chips);

    // As the dealer packs at the timeout while the stake is slower on its way there than the pack on its way back.
    PhotonUserData packed;
    packed.Position = table.Me().GlobalPosition;
    FromDealer(Codes::PACK_EVENT, packed);
    Step(1);

    EXPECT_EQ(table.Me().Chips, chips);
    EXPECT_EQ(stakes(), flown);
    EXPECT_FALSE(table.Me().ChaalAmountView->Object()->IsActiveInHierarchy());
    // The pot on screen must agree with the dealer's, which never counted the withdrawn stake.
    EXPECT_EQ(table.Screen().TableChipsValue, TableController::DealersPot());
}

TEST_F(InRoom, TheOfferOfASideShowFollowsThePreviousSeat) {
    TablePlayer& chen = table.AddRival("chen");
    TablePlayer& dev = table.AddRival("dev");  // sits between Bela and Chen
    // Reads the button after a short step, which gives the screen time to follow the change. A
    // hidden button counts as "none", whatever text it still carries.
    const auto offer = [&] {
        Step(0.1);
        return table.Screen().ShowButton->IsActiveInHierarchy() ? table.Screen().ShowButtonText->Text() : "none";
    };
    table.WaitForMyTurn();
    table.See();
    // Chen sits just before the player and has not seen the cards, so no side show is offered
    // although the player has.
    EXPECT_EQ(offer(), "none");

    chen.See();
    EXPECT_EQ(offer(), "Side Show");
    chen.Leave();
    // With Chen gone, the previous seat is Dev, who has not seen the cards either, so the offer
    // disappears again.
    EXPECT_EQ(offer(), "none");
    dev.Leave();
    // Only Bela is left, and between two players the offer becomes a plain show.
    EXPECT_EQ(offer(), "Show");
    EXPECT_FALSE(table.Screen().HammerViewButton->IsActiveInHierarchy());
}

TEST_F(InRoom, TheLastRivalLeavingStopsTheTurnTimer) {
    table.WaitForMyTurn();
    EXPECT_TRUE(table.Me().WaveView->IsActiveInHierarchy());

    bela.Leave();
    Step(0.1);

    // The state itself lasts a little longer than the timer: the turn view goes dark at once, and
    // the winner follows within 3 seconds.
    EXPECT_TRUE(table.IsIn<MyTurn>());
    EXPECT_FALSE(table.Me().WaveView->IsActiveInHierarchy());
    table.WaitFor<WinnerState>(3);
    table.WaitFor<NextGameWaitState>(10);
    EXPECT_EQ(table.Me().Chips, ServerChips());
}

TEST_F(InRoom, TestModeSetsUpThreeSeatsByItself) {
    // The using-declaration makes OnStart accessible through this struct. The pointer taken from
    // it still has the base class as its type, so it can be invoked on the real controller, which
    // is no Starter.
    struct Starter : TeenPattiController {
        using TeenPattiController::OnStart;
    };
    table.Game().TEST = true;

    std::invoke(&Starter::OnStart, table.Game());

    EXPECT_TRUE(table.IsIn<SetDealerCardsState>());
    EXPECT_EQ(table.PlayersInHand(), 3);
    EXPECT_EQ(table.Screen().BootAmountText->Text(), "200");
}

TEST_F(InRoom, ASwitchAbandonsTheDeal) {
    table.WaitFor<SetDealerCardsState>();
    // Lets the deal get under way, so that the switch interrupts it partway and not at its first
    // frame.
    Step(3.2);
    ExpectSwitchLeavesAnIdleTable();
}

TEST_F(InRoom, ASwitchAbandonsTheShowdown) {
    table.WaitForMyTurn();
    table.Show();
    table.WaitFor<CardCompareState>();
    ExpectSwitchLeavesAnIdleTable();
}

TEST_F(InRoom, ASwitchAbandonsAMoveInFlight) {
    table.WaitForMyTurn();
    // Calls the side show directly and takes no step afterwards, so the move is still unresolved
    // when the switch arrives.
    table.Game().SideShowPlayerRpc("200", TeenPattiGame::SEEN, table.Me().GlobalPosition, bela.position);
    ExpectSwitchLeavesAnIdleTable();
}

TEST_F(InRoom, ASwitchAbandonsTheCountdown) {
    table.PlayHandOut();
    ExpectSwitchLeavesAnIdleTable();
}

TEST_F(InRoom, AChallengeThatTheDealerHasOvertakenChangesNoState) {
    table.WaitForMyTurn();
    table.Game().HammerPlayerRpc("200", TeenPattiGame::SEEN, table.Me().GlobalPosition, bela.position);
    // The result reaches the table before the challenge has been resolved. The 3 seconds that
    // follow give the challenge time to finish, and it must not pull the table out of WinnerState.
    FromDealer(Codes::PACK_WINNER_EVENT, CardWinner());

    Step(3);

    EXPECT_TRUE(table.IsIn<WinnerState>());
}

TEST_F(InRoom, EachWinnerIsPaidInTurnAndThenTheCountdownBegins) {
    table.WaitForMyTurn();
    const Decimal mine = table.Me().Chips;
    const Decimal belas = table.SeatOf(bela).Chips;
    CardWinner nobody;
    // An entry that belongs to no seat. It must be passed over without stopping the winners after
    // it.
    nobody.Position = -1;
    CardWinner sidePot(5, 30);
    sidePot.Position = bela.position;
    sidePot.PotNumber = 1;
    // A negative win must not be deducted: Bela's chips are expected to be unchanged at the end,
    // while the main pot adds its 300 to the player's.
    sidePot.PlayerWonChips = -50;
    CardWinner mainPot(2, 39);
    mainPot.Position = table.Me().GlobalPosition;
    mainPot.PlayerWonChips = 300;

    FromDealer(Codes::MAX_POT_WINNER_EVENT, std::vector{nobody, sidePot, mainPot});
    table.WaitFor<CardCompareState>(0.1);
    Step(1);
    EXPECT_TRUE(table.ShowsFaces(table.Me()) && table.ShowsFaces(table.SeatOf(bela)));
    table.WaitFor<WinnerState>(2);
    // The clock starts on entry to WinnerState, so the time spent comparing cards does not count
    // towards the 6 seconds required below.
    const double presented = Time().Now();
    table.WaitFor<NextGameWaitState>(30);

    EXPECT_EQ(table.Me().Chips, mine + 300);
    EXPECT_EQ(table.SeatOf(bela).Chips, belas);
    // A second for the entry without a seat, one after each winner, and three at the end.
    EXPECT_GT(Time().Now() - presented, 1 + 2 * 1 + 3);
}

TEST_F(InRoom, WhenAllButOneFoldOnlyTheOwnCardsTurnOver) {
    table.WaitForMyTurn();
    CardWinner winner;
    winner.Position = table.Me().GlobalPosition;
    // With this reason no hands were compared, so Bela's cards must stay face down.
    winner.WinReason = CardWinner::kAllPlayerFold;

    FromDealer(Codes::MAX_POT_WINNER_EVENT, std::vector{winner});
    table.WaitFor<CardCompareState>(0.1);
    Step(1);

    EXPECT_TRUE(table.ShowsFaces(table.Me()));
    EXPECT_FALSE(table.ShowsFaces(table.SeatOf(bela)));
}

TEST_F(InRoom, ATurnStateIsMadeAgainInTheFrameOfItsDestruction) {
    table.WaitFor<TurnBaseState>();
    // This reference turns false once the state is destroyed. The check at the end relies on that
    // to prove that the later turn state is a new one, not the old one left running.
    const Ref<State> destroyed = table.Game().CurrentState();
    const PhotonUserData turn = table.Game().Game->PlayerTurnData.value();
    GuestGameRecord snapshot;
    // Rebuilds both seats with their present actor numbers and positions, so the copied turn still
    // points at a valid seat after the restart.
    for (const PlayerController* seat : {&table.Me(), &table.SeatOf(bela)}) {
        snapshot.UserData.push_back({.ActorDetail = {.ActorNr = seat->PhotonID, .PlayerState = "Active"},
                                     .ActorNr = seat->PhotonID,
                                     .Position = seat->GlobalPosition,
                                     .Hammer = "0"});
    }

    // The rules take the table off the current hand, the snapshot seats the players again and the
    // turn event asks for the same kind of state, all before a single frame has run.
    FromDealer(Codes::TABLE_RULES, PlayerConfig::getTableRules());
    FromDealer(Codes::GUEST_PLAYER_START_NEW, snapshot);
    FromDealer(Codes::TURN_EVENT_AFTER_FOREGROUND, turn);
    StepFrame();

    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(table.IsIn<TurnBaseState>());
}

TEST_F(InRoom, AChangeToTheCurrentStateLeavesItRunning) {
    table.PlayHandOut();
    // Brings the countdown partway, so that a restart would show in the text and would also miss
    // the 3 seconds allowed for the next deal.
    Step(2.5);
    const QString countdown = table.Screen().NextGameMessage->Text();

    table.Game().ChangeState<NextGameWaitState>();
    StepFrame();

    EXPECT_EQ(table.Screen().NextGameMessage->Text(), countdown);
    EXPECT_TRUE(StepUntil(TableDriver::IsIn<SetDealerCardsState>, 3));
}

TEST_F(InRoom, NobodyOutsideTheRoomTakesOrFreesASeat) {
    table.WaitFor<SetDealerCardsState>();
    const PlayerContainer& seats = *table.Game().PlayerContainer;
    const int empty = seats.GetEmptySlot();
    // An actor number that nobody in the room has.
    constexpr int kStranger = 99;

    FromDealer(Codes::GUEST_PLAYER_START, PhotonUserData{.ActorNr = kStranger, .Position = empty});
    // The seat count used as a position is out of range, so this leave must free nobody and must
    // not disturb the hand.
    FromDealer(Codes::PLAYER_LEAVE, PhotonUserData{.Position = PlayerContainer::kSeats});

    EXPECT_FALSE(seats.Get(empty)->Object()->IsActiveSelf());
    EXPECT_FALSE(seats.ContainsPhotonID(kStranger));
    EXPECT_EQ(table.PlayersInHand(), 2);
    table.PlayHandOut();
}

TEST_F(InRoom, AHandWithoutTheLocalPlayerSeatsTheOthers) {
    table.WaitFor<SetDealerCardsState>();
    // Goes back to the hidden table by hand, so that the start event is handled as a fresh
    // seating.
    table.Game().ChangeState<HiddenState>();
    const PhotonUserData other{
        .ActorNr = bela.ActorNumber(), .PlayerType = PhotonUserData::kDealer, .Position = bela.position};

    // The list holds only Bela. The player's position becomes kNoPosition, one player is in the
    // hand, and the dealer's place follows from her PlayerType.
    FromDealer(Codes::NORMAL_PLAYER_START, std::vector{other});

    const PlayerContainer& seats = *table.Game().PlayerContainer;
    EXPECT_EQ(seats.GetMyPosition(), PlayerContainer::kNoPosition);
    EXPECT_TRUE(seats.ContainsPhotonID(bela.ActorNumber()));
    EXPECT_EQ(table.PlayersInHand(), 1);
    EXPECT_EQ(table.Game().Game->DealerPos, bela.position);
    EXPECT_TRUE(table.IsIn<SetPlayersState>());
}

TEST_F(InRoom, ANewcomerTakesTheSeatOfALeaveMissedInTheBackground) {
    table.PlayHandOut();
    const int place = bela.position;
    const int belaActor = bela.ActorNumber();
    // Set before Bela leaves, so the table misses the event and goes on holding her seat under the
    // old actor number.
    table.Game().InBackground = true;
    bela.Leave();
    Step(0.2);
    // Back during the countdown: the snapshot leaves a waiting table as it is.
    FromDealer(Codes::FOREGROUND_PLAYER, GuestGameRecord());

    TablePlayer& chen = table.AddRival("chen");
    const PlayerContainer& seats = *table.Game().PlayerContainer;
    WaitFor([&] { return seats.ContainsPhotonID(chen.ActorNumber()); }, 5);
    // The room gives Chen the place Bela had, which makes this a takeover of an occupied seat. In
    // any other seat the checks below would not test that.
    ASSERT_EQ(seats.GetPosUsingID(chen.ActorNumber()), place);
    EXPECT_TRUE(table.IsIn<NextGameWaitState>());
    EXPECT_FALSE(seats.ContainsPhotonID(belaActor));
    EXPECT_EQ(seats.Get(place)->Name, "chen");
    EXPECT_TRUE(seats.Get(place)->Object()->IsActiveSelf());
}

// The dealer sends its rules with every hand. They clear a hand on show, and nothing else.
TEST_F(InRoom, TheRulesClearOnlyAHandOnShow) {
    QObject listener;
    int readings = 0;
    ITableGame::TableRulesEventer.Add(&listener, [&readings] { ++readings; });
    const auto deliverRules = [&readings] {
        // Reset on each delivery, so `readings` holds the count for the latest rules alone.
        readings = 0;
        TableRules rules = PlayerConfig::getTableRules().value();
        rules.RoomName = "the dealer's room";
        rules.MaxAmout = 5000;
        FromDealer(Codes::TABLE_RULES, rules);
    };

    // Before the first seating they are read once, with the room's name.
    ASSERT_FALSE(table.Game().RPCEnabled);
    deliverRules();
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(table.Game().Game->RoomName, "the dealer's room");
    // The stake limit is not taken over at this point; it stays 0 although the rules say 5000. The
    // delivery after the first hand sets it.
    EXPECT_EQ(table.Game().Game->MaxAmount, 0);

    table.PlayHandOut();
    deliverRules();
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(table.Game().Game->MaxAmount, 5000);
    // The countdown must go on from where it was. Had the rules restarted it, a higher number than
    // 2 would be showing.
    Step(3.2);
    EXPECT_TRUE(table.IsIn<NextGameWaitState>());
    EXPECT_TRUE(Sees("Next game start shortly, Please wait...2"));

    table.WaitForMyTurn();
    table.Game().InBackground = true;
    deliverRules();
    // In the background the rules are read once and the turn survives. The same delivery in the
    // foreground is read twice and ends in HiddenState.
    EXPECT_EQ(readings, 1);
    EXPECT_TRUE(table.IsIn<MyTurn>());

    table.Game().InBackground = false;
    deliverRules();
    EXPECT_EQ(readings, 2);
    EXPECT_TRUE(table.IsIn<HiddenState>());
}

// Between two hands the pot stays cleared, and the profile that is saved is the player's own.
TEST_F(InRoom, TheRoomsPropertiesReachTheTableOnlyWhereTheyBelong) {
    const RoomProperties pot{{"PotValue", "777"}};
    table.PlayHandOut();
    table.Game().RoomPropertiesChanged(pot);
    // The property arrives during the countdown, when no hand is running, so 777 must not show.
    // During a turn the same property must.
    EXPECT_EQ(table.Screen().TableChipsValue, 0);

    table.WaitForMyTurn();
    table.Game().RoomPropertiesChanged(pot);
    EXPECT_EQ(table.Screen().TableChipsValue, 777);

    PlayerDataModel belasProfile = PlayerConfig::Player();
    belasProfile.UserName = "bela";
    const RoomPlayer* belaInRoom = Service<RoomClient>().FindPlayer(bela.ActorNumber());
    ASSERT_TRUE(belaInRoom);
    // Another player's profile arrives in the same form as the own one, so it has to be told apart
    // by the player it belongs to before anything is saved.
    table.Game().PlayerPropertiesChanged(*belaInRoom, {{"profile", Json::Write(belasProfile)}});
    EXPECT_EQ(PlayerConfig::Player().UserName, Journey::kUserName);
}

TEST_F(InRoom, AProfileRefreshLeavesTheBankOutOfTheSeat) {
    PlayerDataModel saved = PlayerConfig::Player();
    saved.Difference = "30000";
    PlayerConfig::SavePlayerData(saved);

    Post("UpdateUserData", JsonUtils::GetScorePojo{.Points = "51000", .Hammer = "7"});

    // The seat shows the score less the saved difference, 51000 - 30000 = 21000, while the saved
    // profile keeps the full 51000.
    EXPECT_EQ(table.Me().Chips, 21'000);
    EXPECT_EQ(table.Me().Hammers, 7);
    EXPECT_EQ(PlayerConfig::Player().Score, "51000");
}

TEST_F(InRoom, AKickOrAnExitDuringTheSearchEndsInTheLobby) {
    table.WaitForCards();
    // The kick names the player's own actor number, in a list.
    FromDealer(Codes::PLAYER_KICK, std::vector{PhotonUserData{.ActorNr = table.Me().PhotonID}});
    WaitForScene(Scenes::GAME_MENU, 1);

    table.SitDown();
    Post(MenuPopup::SWITCH_TABLE);
    // Follows the switch without a step, so the search for a table is still open. The extra second
    // at the end would reveal a search that joins a room after the exit.
    Post(MenuPopup::EXIT_LOBBY);
    WaitForScene(Scenes::GAME_MENU, 1);
    Step(1);
    EXPECT_FALSE(Service<RoomClient>().InRoom());
}

}  // namespace
