#pragma once

#include <array>
#include <compare>
#include <functional>
#include <span>
#include <vector>

#include "foundation/records/CardWinner.h"
#include "game/rules/CardContainer.h"

// The values of CardWinner::WinType, best first.
enum class HandClass { Trail = 1, PureSequence, Sequence, Colour, Pair, HighCard };

// Deals and ranks three-card hands.
class CardGenerator {
public:
    static constexpr int kHandSize = 3;
    static constexpr int kDeckSize = 52;

    // Gives a random integer from 0 up to, not including, its argument.
    using Draw = std::function<int(int)>;

    static const std::array<Card, kDeckSize> Deck;

    // Both throw std::invalid_argument for more hands than the deck holds.
    static std::vector<std::vector<Card>> Shuffle(int PlayersCount, const Draw& draw = SystemDraw);
    static std::vector<std::vector<Card>> ShuffleJoker(int PlayersCount, const Draw& draw = SystemDraw);

    // The card that makes the best hand with the first two.
    static Card JokarChange(std::span<const Card> cards);

    // Throws std::invalid_argument for other than three cards.
    static CardWinner GetWinner(std::span<const Card> cards, int Position);
    // The first of the best hands; its Position is -1 when there is no hand.
    static CardWinner GetWinnerFinal(std::span<const CardContainer> hands);
    // The better hand is the greater.
    static std::strong_ordering Compare(const CardWinner& left, const CardWinner& right);

    static int FindMiddleNo(std::span<const Card> cards);
    static int FindGraterBetweenTwoNo(std::span<const Card> cards);
    static double getMaxValue(std::span<const CardWinner> results);
    static double getMaxTotalValue(std::span<const CardWinner> results);
    static int FindMaxCard(std::span<const CardWinner> results);

private:
    static int SystemDraw(int bound);
};
