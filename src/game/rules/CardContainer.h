#pragma once

#include "foundation/records/Card.h"

// One seat's hand, to be ranked.
struct CardContainer {
    int Position = 0;
    std::vector<Card> Cards;
    JSON_RECORD(CardContainer, Position, Cards)
};
