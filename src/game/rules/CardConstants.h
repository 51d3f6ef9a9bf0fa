#pragma once

#include "foundation/records/CardNumbers.h"

// Numbers the ace 1, unlike a Card.
struct CardConstants : CardNumbers {
    static constexpr int CARD_A = 1;
};
