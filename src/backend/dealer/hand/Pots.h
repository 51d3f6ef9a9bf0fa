#pragma once

#include <span>
#include <vector>

#include "platform/decimal/Decimal.h"

namespace backend {

// All that one seat has put in.
struct Contribution {
    enum class Standing { Playing, AllIn, Packed };

    int position = 0;
    Decimal chips;
    Standing standing = Standing::Playing;
};

struct Pot {
    Decimal chips;
    std::vector<int> contenders;  // positions, in the order of the contributions

    bool operator==(const Pot&) const = default;
};

// The main pot, then the side pots. Blind and seen seats pay unequal amounts for the same pot, so only a seat that is
// all in caps one: it can win from each other seat as much as it put in itself.
std::vector<Pot> BuildPots(std::span<const Contribution> contributions);

// What nobody was able to match of one seat's contribution, because all its rivals are all in for less.
Decimal UnmatchedChips(std::span<const Contribution> contributions, int position);

// Equal shares to the hundredth of a chip; what is left over goes to the first.
std::vector<Decimal> ShareOut(const Decimal& chips, int winners);

}  // namespace backend
