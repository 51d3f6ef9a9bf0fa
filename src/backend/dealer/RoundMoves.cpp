// The moves of people, of bots and of the clock.

#include "backend/dealer/Pacing.h"
#include "backend/dealer/Profiles.h"
#include "backend/dealer/Round.h"
#include "game/protocol/BotTurnData.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/SideShowData.h"

namespace backend {
namespace {

using Codes = PhotonEventCodes;
using Kind = Move::Kind;

// Stake and kind; then, for all but a chaal, from and to.
std::optional<Move> ReadStake(const RemoteCall& call, Kind kind, int position) {
    const auto& arguments = call.arguments;
    // The count is checked before any element is read: two for a chaal, four for the other kinds.
    if (arguments.size() != (kind == Kind::Chaal ? 2 : 4)) return std::nullopt;
    const auto stake = Decimal::TryParse(arguments[0].Text());
    // Anything but SEEN leaves this false, so the next test must still tell BLIND from an unknown
    // value.
    const bool seen = arguments[1] == static_cast<int>(ChaalType::SEEN);
    if (!stake || (!seen && arguments[1] != static_cast<int>(ChaalType::BLIND))) return std::nullopt;
    if (kind == Kind::Chaal) return Move{kind, position, *stake, seen};
    // A sender may stake only from its own position. The target merely has to be a number here;
    // whether it can be played against is left to the hand.
    if (arguments[2] != position || !arguments[3].IsNumber()) return std::nullopt;
    return Move{kind, position, *stake, seen, *arguments[3].AsNumber()};
}

}  // namespace

void Round::OnCall(Seat& seat, const RemoteCall& call) {
    const QString& method = call.method;
    if (method == RemoteCalls::kPlayChaal) return Stake(seat, call, Kind::Chaal, Codes::CHAAL_EVENT);
    if (method == RemoteCalls::kShowPlayer) return Stake(seat, call, Kind::Show, Codes::SHOW_EVENT);
    if (method == RemoteCalls::kSideShowPlayer) return Stake(seat, call, Kind::SideShow, Codes::SIDE_SHOW_EVENT);
    if (method == RemoteCalls::kHammerPlayer) return Stake(seat, call, Kind::Hammer, Codes::HAMMER_CHAAL);
    if (method == RemoteCalls::kPlayerCardSee) return See(seat);
    if (method == RemoteCalls::kSideShowReject) return RefuseSideShow(seat);
    if (method != RemoteCalls::kSideShowAccept) return table_.room.Refuse(seat.actor, "No player may make this call");

    // Asked() is an optional, so a request to position 0 still counts as one.
    if (!seat.dealtIn || !hand_.Asked()) return;
    // Two seats may accept: the one that was asked, at any time, and the one whose turn it is,
    // once kSideShowBar has passed since the stake was played. Anyone else is ignored without a
    // refusal.
    const bool barRanOut = table_.runtime.scheduler.Now() - stakePlayed_ >= pacing::kSideShowBar;
    if (seat.position == hand_.Asked() || (seat.position == hand_.Turn() && barRanOut)) {
        AnswerSideShow(seat.actor, Kind::AcceptSideShow);
    }
}

// A staking move passes through four steps: it is read, judged by the hand against current funds,
// sent to the followers, and then waited for. A failure in the first two changes no stake and ends
// in a snapshot for the sender.
void Round::Stake(Seat& seat, const RemoteCall& call, Kind kind, std::uint8_t reportCode) {
    const auto move = ReadStake(call, kind, seat.position);
    if (!move || !IsTurnOf(seat)) return Resync(seat);

    const Funds funds = table_.FundsOf(seat);
    // Must come before Apply, so that the hand judges the stake by what the player can pay now and
    // not by what it had earlier.
    hand_.LimitFunds(seat.position, funds.chips, funds.hammers);
    const auto paid = Apply(*move);
    if (!paid) return Resync(seat);

    // A client that is all in names the stake that it could not meet; the others are shown what it paid.
    RemoteCall shown = call;
    // ReadStake has made sure that there is a first argument. If a client names 500 and the hand
    // takes 320, the followers are sent 320.
    shown.arguments.front() = paid->ToString();
    table_.room.Send(table_.seats.Followers(), shown);

    stakePlayed_ = table_.runtime.scheduler.Now();
    // Both the named stake and the paid one are kept, since Matches takes either.
    awaited_ = Awaited{reportCode, *move, *paid};
    // Whichever comes first, a matching report or the end of this delay, leads to Reported.
    Wait(pacing::kStakeReport, &Round::Reported);
}

void Round::OnReport(const RaisedEvent& report) {
    if (Matches(report)) Reported();
}

// Decides whether a report belongs to the move now being shown. Late, repeated or foreign reports
// fail here and change nothing, so they cannot cut short the wait for a later move.
bool Round::Matches(const RaisedEvent& report) const {
    if (!awaited_ || awaited_->code != report.code) return false;
    const Move& move = awaited_->move;
    // These two codes carry the pair of positions instead of a stake, so both ends are compared.
    if (report.code == Codes::SIDE_SHOW_ACCEPT || report.code == Codes::HAMMER_RESULT) {
        const auto seats = Json::TryRead<SideShowData>(report.content.Text());
        return seats && seats->from == move.position && seats->to == move.target;
    }
    const auto chaal = Json::TryRead<ChaalModel>(report.content.Text());
    if (!chaal || chaal->UserId != accounts_.at(move.position).UserId()) return false;
    const auto stake = Decimal::TryParse(chaal->Points);
    // With 500 named and 320 paid, a report of either amount ends the wait. Text that is no number
    // parses to nothing and equals neither.
    return stake == move.stake || stake == awaited_->paid;
}

void Round::See(Seat& seat) {
    // It is announced twice, as an event and as a call; whichever comes first counts.
    if (!seat.dealtIn || !Apply({Kind::See, seat.position})) return;
    table_.room.Send(table_.seats.Followers(), RemoteCall{RemoteCalls::kPlayerCardSee, {seat.position}, seat.actor});
}

void Round::Pack(Seat& seat) {
    // A client whose timer ran out packs again after the dealer has done it.
    if (!seat.dealtIn || hand_.At(seat.position).packed) return;
    if (!IsTurnOf(seat)) return Resync(seat);
    // Apply only queues what follows from the pack; Proceed is what starts showing it.
    Apply({Kind::Pack, seat.position});
    Proceed();
}

void Round::RefuseSideShow(Seat& seat) {
    if (seat.dealtIn && seat.position == hand_.Asked()) AnswerSideShow(seat.actor, Kind::RefuseSideShow);
}

// Callers must know that a side show is pending, as value() throws otherwise. The sender is the
// actor in whose name the answer goes out, or kServerActor for a bot or the clock.
void Round::AnswerSideShow(int sender, Kind answer) {
    // Read before Apply, which sets the stage to Showing. If the answer arrives while the request
    // is still being shown, its events are only queued, and the wait already running gets to them.
    const bool waiting = stage_ == Stage::SideShowAnswer;
    Apply({answer, hand_.Asked().value()});
    const QString& method =
        answer == Kind::AcceptSideShow ? RemoteCalls::kSideShowAccept : RemoteCalls::kSideShowReject;
    table_.room.Send(table_.seats.Followers(), RemoteCall{method, {}, sender});
    if (waiting) Proceed();
}

void Round::Forfeit(Seat& seat) {
    // Once the hand is settled, Settle has added this seat's totals, and adding them here would
    // count the hand twice.
    if (!seat.dealtIn || settled_) return;
    const bool waiting = stage_ != Stage::Showing;
    Apply({Kind::Leave, seat.position});
    // Has to happen now: the seat will be gone from the table when Settle walks it.
    AddToTotals(seat);
    // Not at once: the others must first be told that the seat is empty.
    if (waiting && !unshown_.empty()) Wait(pacing::kPack, &Round::Proceed);
}

void Round::TimeOut() {
    // Silence counts as consent, so an unanswered request is accepted in the server's name.
    if (stage_ == Stage::SideShowAnswer) return AnswerSideShow(kServerActor, Kind::AcceptSideShow);
    Seat& seat = *table_.seats.FindDealtIn(hand_.Turn());
    // The pack comes before the hook because Pack needs the seat to be still in its turn. The hook
    // then gets a player who is already out of the hand.
    Pack(seat);
    if (!seat.connected) hooks_.onDeserted(seat);
}

bool Round::IsTurnOf(const Seat& seat) const {
    // The stage matters as much as the position: hand_ moves on as soon as a move is applied, so
    // Turn() may name a player whose turn has not been shown yet.
    return stage_ == Stage::Turn && seat.dealtIn && seat.position == hand_.Turn();
}

void Round::Resync(Seat& seat) {
    // A sender of bad moves in a row gets one snapshot a second at most, and one after the last of them.
    if (seat.resync.Pending()) {
        seat.resyncOwed = true;
        return;
    }
    // At once: the sender is already playing its move, and the snapshot both stops that and undoes it.
    if (!seat.FollowsHand() || stage_ == Stage::Over) return;
    table_.Send(seat, Codes::FOREGROUND_PLAYER, Snapshot());
    TellTurn(seat);
    // With five bad moves within one pause, the first gets its snapshot above, the other four only
    // set resyncOwed, and this timer answers those four together.
    seat.resync = table_.After(pacing::kAfterInterruption, [this, &seat] {
        if (std::exchange(seat.resyncOwed, false)) Resync(seat);
    });
}

void Round::PlayBot() {
    // The last person may have left while the bot was thinking.
    if (!PersonLeft()) {
        ShowDown();
        return Proceed();
    }
    const int position = hand_.Turn();
    const Move move = bots_.at(position).Play(BotView::Of(hand_, position), table_.runtime.random);
    // A bot gets no resync: a move that the hand objects to makes value() throw.
    const Decimal paid = Apply(move).value();
    const Audience audience = table_.seats.Followers();
    if (move.kind == Kind::Pack) return Proceed();
    if (move.kind == Kind::See) {
        table_.room.Send(audience, RaisedEvent{Codes::BOT_CARD_SEEN, position});
        // Seeing its cards does not end the bot's turn, so it thinks again and this method picks
        // its next move.
        return Wait(pacing::kBotThinking, &Round::PlayBot);
    }

    const QString status = ChaalModel::StatusOf(move.seen ? ChaalType::SEEN : ChaalType::BLIND);
    table_.Send(audience, Codes::BOT_CHAAL, BotTurnData{paid, status, position});
    if (move.kind == Kind::Show) table_.Send(audience, Codes::SHOW_EVENT_POPUP, ShowBanner(accounts_[position]));
    // No client reports a bot's stake, so awaited_ stays unset and the delay alone decides when to
    // go on.
    Wait(pacing::kStakeFlight, &Round::Proceed);
}

void Round::AnswerAsBot() {
    const int position = hand_.Asked().value();
    const bool accepts = bots_.at(position).AcceptsSideShow(BotView::Of(hand_, position), table_.runtime.random);
    AnswerSideShow(kServerActor, accepts ? Kind::AcceptSideShow : Kind::RefuseSideShow);
}

bool Round::PersonLeft() const {
    // People who have packed do not count, even if they are still watching.
    return std::ranges::any_of(
        hand_.Players(), [this](const Hand::Player& each) { return !each.packed && !bots_.contains(each.position); });
}

void Round::ShowDown() {
    // Keeps a second Ended from being queued for a hand that has already finished.
    if (hand_.IsOver()) return;
    hand_.ForceShowdown();
    // The event is queued by hand because this bypasses Apply. The stage is left alone too, so the
    // caller has to go on with Proceed.
    unshown_.push_back(hand_events::Ended{});
}

// Gives a move to the hand, queues its events and puts any stake into escrow. Callers test whether
// there is a result, not its amount: zero is an accepted move that cost nothing, while no result
// means that the hand objected.
std::optional<Decimal> Round::Apply(const Move& move) {
    const Outcome outcome = hand_.Apply(move);
    const auto* events = std::get_if<HandEvents>(&outcome);
    if (!events) return std::nullopt;
    if (events->empty()) return 0;

    // Closes the turn: until the queue has been shown, IsTurnOf turns down further moves.
    stage_ = Stage::Showing;
    unshown_.insert(unshown_.end(), events->begin(), events->end());
    // Only the first event is looked at, so a stake must lead the events of its move to be held.
    const auto* staked = std::get_if<hand_events::Staked>(&events->front());
    if (!staked) return 0;
    // A hammer move holds its hammer cost together with the chips; other moves hold chips alone.
    Hold(move.position, {staked->paid, move.kind == Kind::Hammer ? StakeBounds::kHammerCost : 0});
    return staked->paid;
}

}  // namespace backend
