#pragma once

#include <compare>
#include <vector>

#include "foundation/records/Card.h"
#include "foundation/records/CardWinner.h"
#include "foundation/records/GameType.h"

namespace backend {

// Which cards are wild in a hand, and which way hands rank. Every kind of table without a rule of its own is classic.
struct Variation {
    GameType type = GameType::NORMAL_TABLE;
    int hukumNumber = 0;

    // The best hand that the wild cards can make, each in its dealt place.
    std::vector<Card> FinalCards(const std::vector<Card>& dealt) const;
    // The winning hand is the greater.
    std::strong_ordering Compare(const CardWinner& left, const CardWinner& right) const;
};

}  // namespace backend
