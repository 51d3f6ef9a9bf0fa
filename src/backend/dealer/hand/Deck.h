#pragma once

#include <vector>

#include "backend/runtime/Random.h"
#include "foundation/records/Card.h"

namespace backend {

// Dealt from the front.
using Deck = std::vector<Card>;

// A full deck that begins with the given cards, the rest in random order.
Deck ShuffledDeck(Random& random, const Deck& top = {});

}  // namespace backend
