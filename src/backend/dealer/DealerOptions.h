#pragma once

#include <functional>

#include "backend/dealer/hand/Deck.h"

namespace backend {

struct DealerOptions {
    // Bots join a public table until this many players are dealt in: a lone player meets four rivals.
    int botsFillTo = 5;
    // Asked before each deal for cards to lay on top of the shuffled deck: three for each person in the order of
    // arriving, three for each bot, then the hukum card. For tests and demonstrations.
    std::function<Deck()> topCards;
};

}  // namespace backend
