/*
 * Throws damaged events and remote calls at the table's controller in twelve states of the game,
 * then checks that the same table can still play a proper hand. The fixture sits down at a table
 * without bots and builds one sound example for each kind of message. For each state, EnterInHand
 * replays the start of a hand up to that state, and AssailEach then delivers mutated messages with
 * frames in between. The mutator supplies the random choices.
 */
#include "game/protocol/BotTurnData.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/states/CardCompareState.h"
#include "game/states/GuestPlayerJoinState.h"
#include "game/states/HammerState.h"
#include "game/states/HiddenState.h"
#include "game/states/MyTurn.h"
#include "game/states/NextGameWaitState.h"
#include "game/states/PackState.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/SetPlayersState.h"
#include "game/states/SideShowState.h"
#include "game/states/TurnBaseState.h"
#include "game/states/WinnerState.h"
#include "platform/engine/Service.h"
#include "support/fuzz/Mutator.h"
#include "support/table/TableDriver.h"

namespace {

using Codes = PhotonEventCodes;

// Writes the record as JSON, the form in which the dispatcher gets it, and leaves the sender at
// its default.
template <class Record>
RaisedEvent EventOf(std::uint8_t code, const Record& content) {
    return {code, Json::Write(content)};
}

// The dealer is played by the test, so that any state can be had at will.
class Fuzz : public Journey {
protected:
    Fuzz() {
        // Has to come before Examples, which needs the actor number that the local player gets at
        // the table.
        table.SitDown();
        examples = Examples();
    }

    // Goes straight to the controller and past the network, so an event takes effect within the
    // call.
    static void Deliver(const RaisedEvent& event) {
        TableDriver::Game().OnPhotonEvent(event.code, event.content, event.sender);
    }

    // Position 0 is the local player under the real actor number, and also the dealer. The others
    // get their negated position, so position 2 is actor -2.
    PhotonUserData Player(int position) const {
        const int actor = position == 0 ? Service<RoomClient>().LocalPlayer().actor : -position;
        return {.ActorNr = actor,
                .PlayerState = "Active",
                .PlayerType = position == 0 ? "D" : "",
                .Position = position,
                .ChalValue = "100",
                .LastChalStatus = "seen"};
    }
    RaisedEvent Rules() const {
        return EventOf(Codes::TABLE_RULES, TableRules{"100", "4", "12800", 102400, -1, true, "r"});
    }
    RaisedEvent Seating() const {
        return EventOf(Codes::NORMAL_PLAYER_START, std::vector{Player(0), Player(1), Player(2)});
    }
    RaisedEvent Cards() const {
        std::vector<GameCards> deal;
        for (int position : {0, 1, 2}) deal.push_back({Player(position).ActorNr, position, hand, wildHand, 7});
        return EventOf(Codes::GAME_CARDS, deal);
    }
    // A snapshot of a hand in progress with three active players who have seen their cards. It
    // serves both a newly joined guest and a return to the foreground.
    GuestGameRecord Hand() const {
        GuestGameRecord snapshot{.CurrentPotValue = 900};
        for (int position : {0, 1, 2}) {
            const int actor = Player(position).ActorNr;
            const ActorDetail detail{
                .ActorNr = actor, .PlayerState = "Active", .Position = position, .IsCardSeen = true};
            snapshot.UserData.push_back({detail, actor, position, 5000, 0, "45", hand, wildHand, 7, "name", "picture"});
        }
        return snapshot;
    }
    static CardWinner Winner() {
        CardWinner winner;
        winner.Position = 1;
        winner.PlayerWonChips = 900;
        winner.WinReason = "a Pair";
        return winner;
    }

    // A sound example of everything that the dispatcher reads.
    std::vector<RaisedEvent> Examples() const {
        // Some codes appear more than once below because their content differs in kind: a new
        // guest comes with a snapshot or with a list of players, and a turn belongs to the local
        // player or to a rival.
        const JsonUtils::BuddRequestResponse buddy{"2", "bela", "picture"};
        return {
            Rules(),
            Seating(),
            Cards(),
            EventOf(Codes::GUEST_PLAYER_START, PhotonUserData{.ActorNr = Player(0).ActorNr, .Position = 4}),
            EventOf(Codes::GUEST_PLAYER_START_NEW, Hand()),
            EventOf(Codes::GUEST_PLAYER_START_NEW, std::vector{Player(3)}),
            EventOf(Codes::FOREGROUND_PLAYER, Hand()),
            EventOf(Codes::TURN_EVENT, Player(0)),
            EventOf(Codes::TURN_EVENT, Player(1)),
            EventOf(Codes::TURN_EVENT_AFTER_FOREGROUND, Player(2)),
            EventOf(Codes::PACK_EVENT, Player(0)),
            EventOf(Codes::PLAYER_LEAVE, Player(1)),
            EventOf(Codes::PLAYER_STATUS_CHANGE, Player(2)),
            EventOf(Codes::PLAYER_KICK, std::vector{Player(2)}),
            EventOf(Codes::MAX_POT_WINNER_EVENT, std::vector{Winner(), Winner()}),
            EventOf(Codes::PACK_WINNER_EVENT, Winner()),
            EventOf(Codes::BOT_CHAAL, BotTurnData{200, "seen", 1}),
            EventOf(Codes::BOT_CARD_SEEN, 0),
            EventOf(Codes::SIDE_POT_EVENT, std::vector<JsonUtils::SideChips>{{600, 0, 2}, {300, 1, 2}}),
            EventOf(Codes::RETURNED_CHIPS, JsonUtils::ReturnChips{1, 5000, 100}),
            EventOf(Codes::VARIATION_INFORM, JsonUtils::VariationselectResponse{"text", "hukum_table"}),
            EventOf(Codes::CHAT_MESSAGE, JsonUtils::ChatModel{"2", "text", "bela"}),
            EventOf(Codes::USER_ZERO_SCORE, JsonUtils::UserScoreZero{"1", "500"}),
            EventOf(Codes::OTHER_PLAYER_PROFILE_RESPONSE, JsonUtils::OtherPlayerProfile{"2", "500", "bela"}),
            EventOf(Codes::BUDDY_REQUEST_RESPONSE, buddy),
            EventOf(Codes::BUDDY_REQUEST_ACCEPT_RESPONSE, buddy),
            EventOf(Codes::BUDDY_REQUEST_REJECT_RESPONSE, buddy),
            EventOf(Codes::PLAYER_GAME_HISTORY_RESPONSE, std::vector<ActorGameHistory>(2)),
            EventOf(Codes::HandHistoryListResponse, HandHistoryReponse()),
            EventOf(Codes::HandHistoryDetailResponse, std::vector<HandHistoryDetail>(2)),
            EventOf(Codes::CHOOSE_VARIATION, QString("text")),
            EventOf(Codes::CHIPS_RECIEVER, QString("text")),
            EventOf(Codes::CHIPS_SENDER, QString("text")),
            EventOf(Codes::RESTRICT_PLAYER, QString("text")),
            EventOf(Codes::SHOW_EVENT_POPUP, QString("text")),
            EventOf(Codes::ACTOR_PLAYERED_HISTORY, QString("text")),
        };
    }

    // Replays the beginning of a hand from HiddenState on and stops as soon as the wanted state is
    // reached. The first three states follow from the events themselves; the others are entered
    // directly once the hand is complete.
    template <class State>
    void EnterInHand() {
        TeenPattiController& game = table.Game();
        game.ChangeState<HiddenState>();
        Deliver(Rules());
        if (std::is_same_v<State, HiddenState>) return;
        Deliver(Seating());
        if (std::is_same_v<State, SetPlayersState>) return;
        Deliver(Cards());
        if (std::is_same_v<State, SetDealerCardsState>) return;
        Deliver(EventOf(Codes::FOREGROUND_PLAYER, Hand()));

        // It is the local player's turn in MyTurn and that of position 1 in the other states. What
        // a state reads on entry has to be filled in before ChangeState, since the events that
        // would normally have done so are skipped.
        game.Game->PlayerTurnData = Player(std::is_same_v<State, MyTurn> ? 0 : 1);
        game.Game->SetPlayerTurnPosition(game.Game->PlayerTurnData->Position);
        // Position 1 has packed and asks position 0 for the side show, so both a rival and the
        // local player are involved.
        game.Game->SideShowFrom = game.Game->PackedPlayerPosition = 1;
        game.Game->SideShowTo = 0;
        table.Screen().WinnerList = {Winner()};
        game.ChangeState<State>();
    }

    // Takes the states in the order given, each with a fresh entry and then up to four blows.
    template <class... States>
    void AssailEach() {
        constexpr int kBlowsInARow = 4;
        constexpr int kMostFramesBetween = 20;
        const auto assail = [this] {
            // A blow may throw the local player out of the game scene. The rest of the blows are
            // then dropped, as there is no table left to receive them.
            for (int blow = 0; blow < kBlowsInARow && Scene() == Scenes::TEEN_PATTI_GAME; ++blow) {
                mutator.OneIn(5) ? table.Game().OnRemoteCall(MutatedCall()) : Deliver(MutatedEvent());
                // A random number of frames lets the next blow fall into the middle of whatever
                // the last one set going.
                for (int frames = mutator.Below(kMostFramesBetween); frames > 0; --frames) StepFrame();
            }
            // A kick of the local player is obeyed.
            Step(0.1);
            // Sits down again so that the next state finds a table. The step before gives a
            // pending change of scene time to happen.
            if (Scene() != Scenes::TEEN_PATTI_GAME) table.SitDown();
        };
        ((EnterInHand<States>(), assail()), ...);
    }

    // Makes up to three independent changes: the code of another example, damaged bytes in the
    // content, or an odd value in place of the content. The last one overrides the second. About
    // one event in six skips all three (9/10 x 1/5 x 29/30), so sound events also arrive in states
    // that do not expect them.
    RaisedEvent MutatedEvent() {
        RaisedEvent event = mutator.Pick(examples);
        if (mutator.OneIn(10)) event.code = mutator.Pick(examples).code;
        // The damaged bytes are read as UTF-8, in which broken sequences become replacement
        // characters. The dispatcher thus gets proper text with strange contents.
        if (!mutator.OneIn(5)) event.content = QString::fromUtf8(mutator.Mutate(event.content.Text().toUtf8()));
        if (mutator.OneIn(30)) event.content = mutator.Pick(oddValues);
        return event;
    }

    RemoteCall MutatedCall() {
        static const std::vector<RemoteCall> calls{
            {RemoteCalls::kShowWinner, {1}},
            {RemoteCalls::kPlayerCardSee, {0}},
            {RemoteCalls::kPlayerMessage, {1, "text"}},
            {RemoteCalls::kPlayChaal, {"200", 1}},
            {RemoteCalls::kShowPlayer, {"200", 1, 1, 0}},
            {RemoteCalls::kSideShowPlayer, {"200", 1, 1, 0}},
            {RemoteCalls::kHammerPlayer, {"200", 1, 1, 0}},
            {RemoteCalls::kSideShowAccept},
            {RemoteCalls::kSideShowReject},
            {RemoteCalls::kHammerWinner, {1}},
        };
        // A copy, so the damage stays out of the shared list.
        RemoteCall call = mutator.Pick(calls);
        for (RoomValue& argument : call.arguments) {
            if (mutator.OneIn(3)) argument = mutator.Pick(oddValues);
        }
        // Cuts arguments off or adds empty ones: a call with one argument resized to 4 gets three
        // empty values.
        if (mutator.OneIn(10)) call.arguments.resize(mutator.Below(5));
        return call;
    }

    const std::vector<Card> hand{{0, 14}, {1, 14}, {2, 7}};
    // The same hand with its 7 turned into a third 14.
    const std::vector<Card> wildHand{{0, 14}, {1, 14}, {2, 14}};
    // Values of the wrong kind, sign or size: an empty one, negative numbers, both ends of int,
    // text that is no number, and a number too long for 64 bits.
    const std::vector<RoomValue> oddValues{{}, -1,  6,    7,       INT_MAX, INT_MIN,
                                           "", "x", "-5", "0.001", "1e9",   "79228162514264337593543950335"};
    TableDriver table{*this, TableDriver::kNoBots};
    Mutator mutator;
    std::vector<RaisedEvent> examples;
};

TEST_F(Fuzz, EventDispatcherInEveryState) {
    ExpectProblem("");
    for (int round = Mutator::Rounds(20); round > 0; --round) {
        AssailEach<HiddenState, SetPlayersState, SetDealerCardsState, GuestPlayerJoinState, MyTurn, Player6TurnState,
                   PackState, SideShowState, HammerState, CardCompareState, WinnerState, NextGameWaitState>();
        // Each round starts with an empty log.
        ClearLog();
    }

    // The same screen still plays a real hand to the right end.
    table.AddRival("bela");
    // The blows may have left the controller in any state, so the real hand begins from the hidden
    // one.
    table.Game().ChangeState<HiddenState>();
    table.WaitForMyTurn();
    // Posts what the show button would post, which ends the hand without a click on the screen.
    NotificationCenter::Default().Post(TableController::SHOW_BUTTON_CLICK, nullptr);
    table.WaitFor<NextGameWaitState>();
    // After all the false messages, the chips shown at the table must again agree with the
    // server's account.
    EXPECT_EQ(table.Me().Chips, ServerChips());
}

}  // namespace
