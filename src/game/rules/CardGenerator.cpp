/*
 * Deals three-card hands from one deck and ranks them. Shuffle and ShuffleJoker take cards through
 * a Shoe, which lives for one deal and remembers what is gone; ShuffleJoker draws two cards and
 * lets JokarChange make the third. GetWinner turns a hand into a CardWinner, whose numbers Compare
 * weighs, and GetWinnerFinal keeps the best one with its position.
 */
#include "game/rules/CardGenerator.h"

#include <QDebug>
#include <QRandomGenerator>
#include <algorithm>
#include <bitset>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "foundation/records/GameConstants.h"

namespace {

constexpr int kAce = GameConstants::CARD_A;
constexpr int kKing = GameConstants::CARD_K;
constexpr int kQueen = GameConstants::CARD_Q;

class Shoe {
public:
    Shoe(int hands, const CardGenerator::Draw& draw) : draw_(draw) {
        // The limit is 52 / 3 = 17 hands, which use 51 cards, so Take still finds a free one.
        if (hands < 0 || hands > CardGenerator::kDeckSize / CardGenerator::kHandSize) {
            throw std::invalid_argument("One deck cannot deal that many hands");
        }
    }

    Card Take() {
        int index = draw_(CardGenerator::kDeckSize);
        while (drawn_.test(index)) index = draw_(CardGenerator::kDeckSize);
        drawn_.set(index);
        return CardGenerator::Deck[index];
    }

    void Discard(const Card& card) {
        // The card must be in Deck: for one that is not, find gives index 52 and set throws
        // std::out_of_range.
        drawn_.set(std::ranges::find(CardGenerator::Deck, card) - CardGenerator::Deck.begin());
    }

private:
    const CardGenerator::Draw& draw_;
    std::bitset<CardGenerator::kDeckSize> drawn_;
};

void RequireCards(bool enough) {
    if (!enough) throw std::invalid_argument("Wrong number of cards");
}

std::array<int, CardGenerator::kHandSize> RisingNumbers(std::span<const Card> cards) {
    RequireCards(cards.size() == CardGenerator::kHandSize);
    std::array numbers{cards[0].cardNumber, cards[1].cardNumber, cards[2].cardNumber};
    std::ranges::sort(numbers);
    return numbers;
}

int HighestExcept(int highest, int first, int second) {
    while (highest == first || highest == second) --highest;
    return highest;
}

// The number that makes the highest run with two different numbers.
std::optional<int> CompleteRun(int low, int high) {
    // The ace also runs below 2 and 3: with a 2 it needs the 3, with a 3 the 2.
    if (high == kAce && low <= 3) return low == 2 ? 3 : 2;
    if (high - low == 2) return high - 1;
    if (high - low != 1) return std::nullopt;
    // 2 and 3 take the ace rather than the 4, because GetWinner gives that run the ace as its high
    // card. King and ace need the queen; other neighbours go up, so 5 and 6 take the 7.
    if (low == 2) return kAce;
    return low == kKing ? kQueen : high + 1;
}

int Largest(std::span<const CardWinner> results, int CardWinner::*member) {
    int largest = std::numeric_limits<int>::min();
    for (const CardWinner& result : results) largest = std::max(largest, result.*member);
    return largest;
}

}  // namespace

constinit const std::array<Card, CardGenerator::kDeckSize> CardGenerator::Deck = [] {
    constexpr std::array numbers{2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 13, 12, 11};
    std::array<Card, kDeckSize> deck;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Index 22 gives suit 22 / 13 = 1 and number numbers[22 % 13] = numbers[9] = 14.
        deck[i] = Card(static_cast<int>(i / numbers.size()), numbers[i % numbers.size()]);
    }
    return deck;
}();

std::vector<std::vector<Card>> CardGenerator::Shuffle(int PlayersCount, const Draw& draw) {
    Shoe shoe(PlayersCount, draw);
    std::vector<std::vector<Card>> hands(PlayersCount);
    for (auto& hand : hands) hand = {shoe.Take(), shoe.Take(), shoe.Take()};
    return hands;
}

std::vector<std::vector<Card>> CardGenerator::ShuffleJoker(int PlayersCount, const Draw& draw) {
    Shoe shoe(PlayersCount, draw);
    std::vector<std::vector<Card>> hands(PlayersCount);
    for (auto& hand : hands) {
        hand = {shoe.Take(), shoe.Take()};
        hand.push_back(JokarChange(hand));
        // Marks the made card as gone, so no later hand can draw it.
        shoe.Discard(hand.back());
    }
    return hands;
}

Card CardGenerator::JokarChange(std::span<const Card> cards) {
    RequireCards(cards.size() >= 2);
    const Card& first = cards[0];
    const Card& second = cards[1];
    const auto [low, high] = std::minmax(first.cardNumber, second.cardNumber);
    const int freeSuit = HighestExcept(GameConstants::CARD_TYPE_SPADES, first.cardType, second.cardType);
    if (low == high) return {freeSuit, high};

    const auto run = CompleteRun(low, high);
    // In one suit a run comes first, else the highest number not held: 5 and 9 take the ace, ace
    // and 9 the king.
    if (first.cardType == second.cardType) return {first.cardType, run.value_or(HighestExcept(kAce, low, high))};
    return {freeSuit, run.value_or(high)};
}

CardWinner CardGenerator::GetWinner(std::span<const Card> cards, int Position) {
    const auto [low, middle, high] = RisingNumbers(cards);
    const bool oneSuit = cards[0].cardType == cards[1].cardType && cards[1].cardType == cards[2].cardType;
    const bool paired = low == middle || middle == high;
    // Sorted, a run spans 2, as in 5, 6, 7; the ace with 2 and 3 sorts as 2, 3, ace and needs its
    // own test.
    const bool consecutive = !paired && (high - low == 2 || (high == kAce && middle == 3));

    const HandClass handClass = [&] {
        if (low == high) return HandClass::Trail;
        if (oneSuit) return consecutive ? HandClass::PureSequence : HandClass::Colour;
        if (consecutive) return HandClass::Sequence;
        return paired ? HandClass::Pair : HandClass::HighCard;
    }();

    CardWinner result(static_cast<int>(handClass), low + middle + high);
    result.Position = Position;
    // In rising order the middle card of a pair hand belongs to the pair: 4, 9, 9 and 4, 4, 9 give
    // 9 and 4. The odd card then counts only through the total.
    result.HighCardNumber = handClass == HandClass::Pair ? middle : high;
    result.MidCardNumber = paired ? 0 : middle;
    return result;
}

CardWinner CardGenerator::GetWinnerFinal(std::span<const CardContainer> hands) {
    CardWinner best;
    best.Position = -1;
    for (const CardContainer& hand : hands) {
        const CardWinner result = GetWinner(hand.Cards, hand.Position);
        // The first hand replaces the placeholder unconditionally; a later one must be strictly
        // better, so ties keep the earlier hand.
        if (&hand == &hands.front() || Compare(result, best) > 0) best = result;
    }
    return best;
}

std::strong_ordering CardGenerator::Compare(const CardWinner& left, const CardWinner& right) {
    // Only among colours and high cards can the middle number disagree with the total, so one key serves all classes.
    const auto key = [](const CardWinner& hand) {
        // WinType is negated because 1 is best. In sequences 14, 3, 2 (total 19) beats 13, 12, 11
        // (total 36), as the high card is compared before the total.
        return std::tuple(-hand.WinType, hand.HighCardNumber, hand.MidCardNumber, hand.TotalIndex);
    };
    return key(left) <=> key(right);
}

int CardGenerator::FindMiddleNo(std::span<const Card> cards) {
    const auto [low, middle, high] = RisingNumbers(cards);
    // A repeated number gives 0.
    return low < middle && middle < high ? middle : 0;
}

int CardGenerator::FindGraterBetweenTwoNo(std::span<const Card> cards) {
    RequireCards(cards.size() >= 2);
    return std::max(cards[0].cardNumber, cards[1].cardNumber);
}

double CardGenerator::getMaxValue(std::span<const CardWinner> results) {
    return Largest(results, &CardWinner::HighCardNumber);
}

double CardGenerator::getMaxTotalValue(std::span<const CardWinner> results) {
    return Largest(results, &CardWinner::TotalIndex);
}

int CardGenerator::FindMaxCard(std::span<const CardWinner> results) {
    if (results.empty()) qDebug("Empty list");
    return Largest(results, &CardWinner::MidCardNumber);
}

int CardGenerator::SystemDraw(int bound) {
    return QRandomGenerator::global()->bounded(bound);
}
