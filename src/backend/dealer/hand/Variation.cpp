/*
 * Turns dealt cards into the hand they count as, and ranks two hands. FinalCards sorts the places
 * into wild and fixed by the rule of the table, fills the wild ones, and keeps the result only if
 * Compare puts it above the dealt cards. Neither method changes the variation.
 */
#include "backend/dealer/hand/Variation.h"

#include <algorithm>

#include "foundation/records/GameConstants.h"
#include "game/rules/CardGenerator.h"

namespace backend {
namespace {

constexpr int kSuitCount = 4;

bool IsWild(const Variation& variation, const std::vector<Card>& dealt, std::size_t place) {
    const int number = dealt[place].cardNumber;
    switch (variation.type) {
        case GameType::JOKER_TABLE:
            return place == dealt.size() - 1;
        case GameType::HUKUM:
            return number == variation.hukumNumber;
        case GameType::AK47_TABLE:
            return number == GameConstants::CARD_A || number == GameConstants::CARD_K ||
                   number == GameConstants::CARD_4 || number == GameConstants::CARD_7;
        case GameType::LOWER_JOKER:
            // Matching by number makes each card of the lowest number wild: of 5, 5 and K both
            // fives are, and the hand becomes three kings.
            return number == std::ranges::min(dealt, {}, &Card::cardNumber).cardNumber;
        case GameType::UPPER_JOKER:
            return number == std::ranges::max(dealt, {}, &Card::cardNumber).cardNumber;
        default:
            return false;
    }
}

}  // namespace

std::vector<Card> Variation::FinalCards(const std::vector<Card>& dealt) const {
    std::vector<Card> fixed;
    std::vector<std::size_t> wildPlaces;
    for (std::size_t place = 0; place < dealt.size(); ++place) {
        if (IsWild(*this, dealt, place)) {
            wildPlaces.push_back(place);
        } else {
            fixed.push_back(dealt[place]);
        }
    }

    std::vector<Card> best = dealt;
    if (wildPlaces.size() == 1) {
        best[wildPlaces.front()] = CardGenerator::JokarChange(fixed);
    } else {
        // Two or three wild cards always make a trail.
        Card next = fixed.empty() ? Card(0, GameConstants::CARD_A) : fixed.front();
        // Moving the suit on keeps the cards distinct: a fixed card of suit 3 is joined by suits 0
        // and 1. Without a wild card the loop does nothing and the dealt cards stand.
        for (const std::size_t place : wildPlaces) {
            next.cardType = (next.cardType + 1) % kSuitCount;
            best[place] = next;
        }
    }
    // A wild card that is already the best it can be keeps its face.
    return Compare(CardGenerator::GetWinner(best, 0), CardGenerator::GetWinner(dealt, 0)) > 0 ? best : dealt;
}

std::strong_ordering Variation::Compare(const CardWinner& left, const CardWinner& right) const {
    // Swapping the two sides turns the order round, so the weaker hand is the greater.
    return type == GameType::MUFLIS_TABLE ? CardGenerator::Compare(right, left) : CardGenerator::Compare(left, right);
}

}  // namespace backend
