/*
 * Plays one hand from the boot to the division of the pots. Apply takes the moves: Check refuses
 * one before anything has changed, otherwise the move edits the players and returns its events in
 * order. Stakes go through Pay, and PassTurn either finds the next player or calls End, which
 * settles the pots. turn_ holds whose move it is, and asked_ an open side show request, which
 * holds up stakes and packs until it is answered or called off.
 */
#include "backend/dealer/hand/Hand.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/rules/CardGenerator.h"

namespace backend {
namespace {

using Kind = Move::Kind;
using namespace hand_events;

// Far more than halving ever makes, and few enough that no sum of stakes has to be rounded.
constexpr int kMaxStakeDecimals = 12;

// Runs from 1 to kSeatCount, so a seat is a full circle away from itself. With five seats, going
// from 3 to 1 takes 3 steps.
int StepsUp(int from, int to) {
    return (to - from - 1 + kSeatCount) % kSeatCount + 1;
}

}  // namespace

Hand::Hand(const TableLimits& limits, GameType type, std::vector<Player> players, int dealer, const Deck& deck)
    : limits_(limits), variation_{type}, players_(std::move(players)), turn_(dealer) {
    // Takes the card that follows the last dealt hand, and must do so before FinalCards is first
    // called.
    if (type == GameType::HUKUM)
        variation_.hukumNumber = deck.at(players_.size() * CardGenerator::kHandSize).cardNumber;
    auto next = deck.begin();
    for (Player& player : players_) {
        player.cards.assign(next, next + CardGenerator::kHandSize);
        next += CardGenerator::kHandSize;
        player.finalCards = variation_.FinalCards(player.cards);
        player.rank = CardGenerator::GetWinner(player.finalCards, player.position);
        // Whether a player can pay the boot has to be settled before the hand is made, as it is
        // not tested here.
        player.chips -= limits.boot;
        player.bet = limits.boot;
        player.allIn = player.chips == 0;
    }
    // The dealer is a full circle from its own seat and so comes last. PassTurn then begins behind
    // the dealer, or ends the hand at once if the boots have already finished the betting.
    std::ranges::sort(players_, {}, [dealer](const Player& player) { return StepsUp(dealer, player.position); });
    PassTurn();
}

Outcome Hand::Apply(const Move& move) {
    if (const auto objection = Check(move)) return *objection;

    Player& player = Edit(move.position);
    HandEvents events;
    switch (move.kind) {
        case Kind::See:
            player.seen = true;
            break;
        case Kind::Chaal:
            // Braces evaluate from left to right, so the stake is in the pot before PassTurn tests
            // whether the betting is over.
            events = {Pay(player, move.stake), PassTurn()};
            break;
        case Kind::Show:
            events = {Pay(player, move.stake), End(move.position)};
            break;
        case Kind::SideShow:
            events = {Pay(player, move.stake), SideShowAsked{}};
            // The turn does not pass: the asker has paid and now waits for the answer.
            asked_ = move.target;
            break;
        case Kind::Hammer:
            events = {Pay(player, move.stake)};
            player.hammers -= StakeBounds::kHammerCost;
            player.hammersSpent += StakeBounds::kHammerCost;
            Compare(move.target, true, events);
            break;
        case Kind::Pack:
            player.packed = true;
            events = {Packed{move.position}, PassTurn()};
            break;
        case Kind::AcceptSideShow:
            Compare(move.position, false, events);
            break;
        case Kind::RefuseSideShow:
            events = {SideShowCalledOff{}, PassTurn()};
            break;
        case Kind::Leave:
            Leave(player, events);
            break;
    }
    return events;
}

std::optional<Objection> Hand::Check(const Move& move) const {
    const auto player = std::ranges::find(players_, move.position, &Player::position);
    if (IsOver() || player == players_.end() || player->packed) return Objection::NotInHand;

    switch (move.kind) {
        case Kind::Leave:
            return std::nullopt;
        case Kind::See:
            // Looking is allowed out of turn, and does not use up the turn.
            return player->seen ? std::optional(Objection::Repeated) : std::nullopt;
        case Kind::AcceptSideShow:
        case Kind::RefuseSideShow:
            return asked_ == move.position ? std::nullopt : std::optional(Objection::OutOfTurn);
        default:
            break;
    }
    // An open side show holds up the asker too, who can then only leave.
    if (move.position != turn_ || asked_) return Objection::OutOfTurn;
    if (move.kind == Kind::Pack) return std::nullopt;
    if (const auto objection = CheckStake(move)) return objection;
    return move.kind == Kind::Chaal ? std::nullopt : CheckTarget(move);
}

std::optional<Objection> Hand::CheckStake(const Move& move) const {
    const Player& player = At(move.position);
    if (move.seen != player.seen || (!player.seen && player.blindTurns == limits_.maxBlind))
        return Objection::WrongKind;

    // A client that is back from the background has forgotten its own last stake, and may offer less.
    Player forgetful = player;
    forgetful.lastStake = -1;
    const StakeBounds lower = BoundsOf(forgetful);
    const StakeBounds upper = BoundsOf(player);
    // Someone with 30 chips facing a minimum of 50 may go all in with 30.
    const Decimal least = std::min(lower.minimum, player.chips);
    const Decimal most = std::max(lower.offered, upper.offered);

    const Decimal& stake = move.stake;
    if (stake <= 0 || stake < least || stake > most) return Objection::StakeOutOfBounds;
    // Stakes that equal a bound are exempt from the limit on decimals, since the bound comes from
    // the table's own reckoning.
    const bool atBound = stake == lower.minimum || stake == upper.minimum || stake == most;
    if (!atBound && stake.Normalized().Scale() > kMaxStakeDecimals) return Objection::StakeOutOfBounds;
    return std::nullopt;
}

std::optional<Objection> Hand::CheckTarget(const Move& move) const {
    if (move.target != PreviousOf(move.position)) return Objection::WrongTarget;
    const Player& player = At(move.position);
    const Player& target = At(move.target);

    bool offered = PlayersLeft() == 2;
    // With two players left only a show is open. With more, it is a side show or a hammer, and
    // both sides must have seen their cards.
    if (move.kind != Kind::Show) offered = !offered && player.seen && target.seen && !target.allIn;
    if (move.kind == Kind::Hammer) {
        offered = offered && player.hammers >= StakeBounds::kHammerCost && player.chips >= BoundsOf(player).minimum;
    }
    return offered ? std::nullopt : std::optional(Objection::NotOffered);
}

HandEvent Hand::Pay(Player& player, const Decimal& stake) {
    // A short all in must not lower the stake for those who follow.
    const Decimal minimum = BoundsOf(player).minimum;
    const bool isShort = player.chips < minimum;
    // With 30 chips against a minimum of 50, 30 is paid but 50 is counted, and the next player's
    // bounds build on 50.
    const Decimal counted = (isShort ? minimum : stake).Normalized();
    const Decimal paid = std::min(counted, player.chips);

    player.chips = (player.chips - paid).Normalized();
    player.bet = (player.bet + paid).Normalized();
    player.lastStake = counted;
    player.allIn = player.chips == 0;
    ++(player.seen ? player.seenTurns : player.blindTurns);
    lastStake_ = Stake{counted, player.seen};

    // Only an all in that meets the minimum calls for answers. The loop marks the payer as well,
    // so the payer's flag is cleared after it.
    if (player.allIn && !isShort) {
        for (Player& rival : players_) rival.owesAnswer = true;
    }
    player.owesAnswer = false;
    return Staked{paid};
}

void Hand::Compare(int target, bool byHammer, HandEvents& events) {
    Player& asker = Edit(turn_);
    Player& asked = Edit(target);
    asker.comparedWith.push_back(asked.position);
    asked.comparedWith.push_back(asker.position);
    // A tie goes against the asker.
    Player& loser = variation_.Compare(asker.rank, asked.rank) > 0 ? asked : asker;
    loser.packed = true;
    // turn_ is copied into Compared before PassTurn, last in the list, changes it. The loser has
    // to be packed by then, or the turn could fall to that player.
    events.insert(events.end(), {Compared{turn_, target, byHammer}, Packed{loser.position}, PassTurn()});
}

void Hand::Leave(Player& player, HandEvents& events) {
    player.packed = true;
    if (asked_) {
        // The departure of a third player leaves the request open.
        if (player.position != turn_ && player.position != asked_) return;
        events = {SideShowCalledOff{}, PassTurn()};
    } else if (player.position == turn_ || IsBettingOver()) {
        // Someone leaving out of turn can finish the betting too, for instance when one player
        // remains; PassTurn then ends the hand.
        events = {PassTurn()};
    }
}

HandEvent Hand::PassTurn() {
    asked_.reset();
    if (IsBettingOver()) return End();
    const auto distance = [this](const Player& player) {
        // One more than the longest distance, so those who cannot bet are ranked behind everybody
        // who can.
        return player.CanBet() ? StepsUp(turn_, player.position) : kSeatCount + 1;
    };
    turn_ = std::ranges::min_element(players_, {}, distance)->position;
    return TurnBegan{};
}

bool Hand::IsBettingOver() const {
    if (PlayersLeft() == 1 || (limits_.maxPot != kNoLimit && PotTotal() >= limits_.maxPot)) return true;
    if (std::ranges::count_if(players_, &Player::CanBet) > 1) return false;
    // The last player able to bet still gets a turn while a full all in awaits an answer, and may
    // then stake or pack.
    return std::ranges::none_of(players_, [](const Player& player) { return player.CanBet() && player.owesAnswer; });
}

void Hand::ForceShowdown() {
    // A second End would add the winnings again.
    if (!IsOver()) End();
}

HandEvent Hand::End(int asker) {
    turn_ = kNoPosition;
    asked_.reset();
    const bool contested = PlayersLeft() > 1;
    if (contested) {
        // Taken before the loop, which lowers the very bets that this list records. A player left
        // alone gets nothing returned separately, as the pots then hold the whole of the bets.
        const auto contributions = Contributions();
        for (Player& player : players_) {
            player.returned = UnmatchedChips(contributions, player.position).Normalized();
            player.bet = (player.bet - player.returned).Normalized();
        }
    }

    int number = 0;
    for (const Pot& pot : Pots()) {
        const std::vector<int> best = BestOf(pot.contenders, asker);
        const std::vector<Decimal> shares = ShareOut(pot.chips, static_cast<int>(best.size()));
        for (std::size_t i = 0; i < best.size(); ++i) {
            Player& player = Edit(best[i]);
            player.won = (player.won + shares[i]).Normalized();
            CardWinner& winner = winners_.emplace_back(player.rank);
            winner.PlayerWonChips = shares[i];
            winner.PotNumber = number;
        }
        ++number;
    }
    return Ended{};
}

std::vector<int> Hand::BestOf(const std::vector<int>& contenders, int asker) const {
    std::vector<int> best;
    for (const int position : contenders) {
        const auto order =
            best.empty() ? std::strong_ordering::greater : variation_.Compare(At(position).rank, At(best.front()).rank);
        if (order > 0) best.clear();
        if (order >= 0) best.push_back(position);
    }
    // In a tie after a show the asker loses: if asker 2 is level with 4, only 4 remains. An asker
    // who is best alone stays.
    if (best.size() > 1) std::erase(best, asker);
    return best;
}

std::vector<Contribution> Hand::Contributions() const {
    using Standing = Contribution::Standing;
    std::vector<Contribution> contributions;
    for (const Player& player : players_) {
        // Packed is tested first, so someone who went all in and later lost a comparison or left
        // no longer counts as all in.
        const Standing standing = player.packed ? Standing::Packed : player.allIn ? Standing::AllIn : Standing::Playing;
        contributions.push_back({player.position, player.bet, standing});
    }
    return contributions;
}

void Hand::LimitFunds(int position, const Decimal& chips, std::int64_t hammers) {
    Player& player = Edit(position);
    // Chips can only go down here, while the hammers are simply replaced.
    player.chips = std::min(player.chips, chips);
    player.hammers = hammers;
}

StakeBounds Hand::BoundsOf(const Player& player) const {
    // Minus one stands for no earlier stake; the previous kind and stake are either both known or
    // both minus one.
    return StakeBounds::For({.ownKind = player.seen,
                             .chips = player.chips,
                             .ownPreviousStake = player.lastStake,
                             .previousKind = lastStake_ ? lastStake_->seen : -1,
                             .previousStake = lastStake_ ? lastStake_->chips : -1,
                             .boot = limits_.boot,
                             .chaalLimit = limits_.maxChaal});
}

int Hand::PreviousOf(int position) const {
    const auto distance = [position](const Player& player) {
        // The player's own seat counts as a full circle, so it is returned only when all the
        // others have packed.
        return player.packed ? kSeatCount + 1 : StepsUp(player.position, position);
    };
    return std::ranges::min_element(players_, {}, distance)->position;
}

int Hand::PlayersLeft() const {
    return static_cast<int>(std::ranges::count(players_, false, &Player::packed));
}

Decimal Hand::PotTotal() const {
    Decimal total;
    // The bets of packed players stay in the total.
    for (const Player& player : players_) total += player.bet;
    return total.Normalized();
}

const Hand::Player& Hand::At(int position) const {
    const auto player = std::ranges::find(players_, position, &Player::position);
    if (player == players_.end()) throw std::out_of_range("nobody was dealt in at that position");
    return *player;
}

Hand::Player& Hand::Edit(int position) {
    // Takes off only the const that At adds; Edit itself is not const, so neither are the players
    // it reaches.
    return const_cast<Player&>(At(position));
}

}  // namespace backend
