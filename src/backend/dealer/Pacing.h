#pragma once

#include "backend/runtime/Scheduler.h"

// How long the dealer waits: for what a client animates, and at most for what a client should send.
namespace backend::pacing {

inline constexpr Millis kGathering{3000};
inline constexpr Millis kSeating{500};
inline constexpr Millis kVariationChoice{15'000};
inline constexpr Millis kBotVariationChoice{1000};

// The limits on display, the boots' flight and the count-up; then three cards to each seat.
inline constexpr Millis kDeal{4300};
inline constexpr Millis kDealPerSeat{800};

inline constexpr Millis kTurn{30'000};
// A client's bar runs out a second before the turn. A move made just before that can be this long on its way over a
// slow mobile line, and still counts; only a turn that brings no move waits it out.
inline constexpr Millis kLateMove{2000};
inline constexpr Millis kBotThinking{600};
inline constexpr Millis kBotPondering{900};  // at most this much more
inline constexpr Millis kStakeFlight{1400};
inline constexpr Millis kPack{700};
inline constexpr Millis kAfterInterruption{1000};

// The asker's client accepts a side show by itself when its bar has run out.
inline constexpr Millis kSideShowBar{6000};
inline constexpr Millis kSideShowGrace{1500};
inline constexpr Millis kHammerCardsShown{2500};

// Without the announcer's report the dealer goes on after these.
inline constexpr Millis kStakeReport{3500};
inline constexpr Millis kSideShowReport{3000};
inline constexpr Millis kHammerReport{4000};

inline constexpr Millis kReturnedChips{1500};
inline constexpr Millis kCardsCompared{2000};
inline constexpr Millis kPerWinner{7100};
// The last of the winner display, and the countdown.
inline constexpr Millis kAfterWinners{7200};

inline constexpr Millis kTopUp{60'000};
inline constexpr Millis kDeparture{5000};

}  // namespace backend::pacing
