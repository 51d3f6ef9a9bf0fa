#pragma once

#include <variant>
#include <vector>

#include "platform/decimal/Decimal.h"

namespace backend {

inline constexpr int kNoPosition = -1;

// What goes into a hand.
struct Move {
    enum class Kind { See, Chaal, Show, SideShow, Hammer, Pack, AcceptSideShow, RefuseSideShow, Leave };

    Kind kind = Kind::Pack;
    int position = kNoPosition;
    // For the four moves that cost chips.
    Decimal stake;
    bool seen = false;
    int target = kNoPosition;
};

enum class Objection { NotInHand, OutOfTurn, Repeated, WrongKind, StakeOutOfBounds, WrongTarget, NotOffered };

// What comes out of it, in the order in which a table shows it.
namespace hand_events {

struct Staked {
    Decimal paid;  // less than the stake for a seat that went all in
};
struct SideShowAsked {};
struct SideShowCalledOff {};
struct Compared {
    int from = kNoPosition;
    int to = kNoPosition;
    bool byHammer = false;
};
struct Packed {
    int position = kNoPosition;
};
struct TurnBegan {};
struct Ended {};

}  // namespace hand_events

using HandEvent = std::variant<hand_events::Staked, hand_events::SideShowAsked, hand_events::SideShowCalledOff,
                               hand_events::Compared, hand_events::Packed, hand_events::TurnBegan, hand_events::Ended>;
using HandEvents = std::vector<HandEvent>;
using Outcome = std::variant<HandEvents, Objection>;

}  // namespace backend
