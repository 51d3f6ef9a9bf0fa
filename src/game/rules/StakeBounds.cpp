/*
 * Works out a seat's stake range. BaseStake prices the move from the seat's kind and the move
 * before it, then For applies the limit and the seat's chips.
 */
#include "game/rules/StakeBounds.h"

#include <algorithm>

#include "foundation/records/ChaalType.h"

namespace {

constexpr int kNone = -1;
constexpr int kBlind = static_cast<int>(ChaalType::BLIND);
constexpr int kSeen = static_cast<int>(ChaalType::SEEN);

// A seen player pays twice what a blind one does.
std::optional<Decimal> BaseStake(const StakeSituation& situation) {
    if (situation.ownKind != kBlind && situation.ownKind != kSeen) return std::nullopt;
    const bool seen = situation.ownKind == kSeen;
    const Decimal& previous = situation.previousStake;
    switch (situation.previousKind) {
        case kNone:
            return seen ? situation.boot * 2 : situation.boot;
        case kBlind:
            return seen ? previous * 2 : previous;
        case kSeen:
            // A previous 200 costs 100, unless the blind seat's own last stake was higher.
            return seen ? previous : std::max(previous / 2, situation.ownPreviousStake);
        default:
            return std::nullopt;
    }
}

}  // namespace

StakeBounds StakeBounds::For(const StakeSituation& situation) {
    const auto base = BaseStake(situation);
    if (!base) return {};

    const Decimal& chips = situation.chips;
    const bool limited = situation.chaalLimit != kNone;
    const Decimal minimum = limited ? std::min(*base, situation.chaalLimit) : *base;
    Decimal maximum = limited ? std::min(minimum * 2, situation.chaalLimit) : std::max(minimum * 2, chips);
    // Without a limit, minimum 100 and chips 150 first give maximum 200; the seat cannot pay that,
    // so the maximum falls to 100. With chips 500 it is 500.
    if (chips < maximum && chips >= minimum) maximum = minimum;
    return {.minimum = minimum, .maximum = maximum, .offered = chips < maximum ? minimum : maximum};
}
