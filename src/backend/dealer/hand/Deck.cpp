/*
 * Puts the given cards in front and adds the rest of the deck; the shuffle starts behind them, so
 * a preset beginning keeps its order.
 */
#include "backend/dealer/hand/Deck.h"

#include <algorithm>

#include "game/rules/CardGenerator.h"

namespace backend {

Deck ShuffledDeck(Random& random, const Deck& top) {
    Deck deck = top;
    for (const Card& card : CardGenerator::Deck) {
        if (std::ranges::find(top, card) == top.end()) deck.push_back(card);
    }
    const int size = static_cast<int>(deck.size());
    for (int i = static_cast<int>(top.size()); i + 1 < size; ++i) std::swap(deck[i], deck[i + random.Below(size - i)]);
    return deck;
}

}  // namespace backend
