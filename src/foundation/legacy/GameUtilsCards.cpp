/*
 * Keeps one deck for the whole program, deals hands from it, and turns hands into text and back.
 * Dealing reorders that deck in place and copies cards off its front, so a later deal changes no
 * hand already returned. Reading is strict: a card whose suit or number is absent or not numeric
 * throws, whereas empty text simply gives an empty hand.
 */
#include "foundation/legacy/GameUtils.h"
#include "foundation/records/GameConstants.h"
#include "game/rules/CardGenerator.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kHandSize = CardGenerator::kHandSize;

int ReadPart(const QStringList& parts, int index) {
    if (index >= parts.size()) throw std::out_of_range("A card needs a suit and a number");
    bool isNumber = false;
    const int value = parts[index].toInt(&isNumber);
    if (!isNumber) throw std::invalid_argument("Not a number in a card: " + parts[index].toStdString());
    return value;
}

}  // namespace

std::array<Card, 52> GameUtils::cards = CardGenerator::Deck;

void GameUtils::shuffle(std::span<Card> deck) {
    std::ranges::shuffle(deck, Engine::Get().Random());
}

std::vector<Card> GameUtils::shuffleCards(int playerCount) {
    // With three cards a hand, 52 / 3 rounds down to 17, so 18 players are refused before the deck
    // is touched. Four players get the first 12 cards of the new order.
    if (playerCount < 0 || playerCount > std::ssize(cards) / kHandSize) {
        throw std::out_of_range("One deck cannot deal " + std::to_string(playerCount) + " hands");
    }
    shuffle(cards);
    return {cards.begin(), cards.begin() + kHandSize * playerCount};
}

QString GameUtils::getFormattedStringFromCardArray(std::span<const Card> hand) {
    QStringList pieces;
    for (const Card& card : hand) {
        pieces << QString::number(card.cardType) + GameConstants::CARD_VALUE_SPLITTER_COMMA +
                      QString::number(card.cardNumber);
    }
    return pieces.join(GameConstants::CARD_VALUE_SPLITTER_DASH);
}

std::vector<Card> GameUtils::getCardArrayFromString(const QString& text) {
    std::vector<Card> hand;
    for (const QString& piece : text.split(GameConstants::CARD_VALUE_SPLITTER_DASH, Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(GameConstants::CARD_VALUE_SPLITTER_COMMA, Qt::SkipEmptyParts);
        hand.push_back({ReadPart(parts, 0), ReadPart(parts, 1)});
    }
    return hand;
}

std::array<std::optional<Card>, 3> GameUtils::getCardPairFromString(const QString& text) {
    std::array<std::optional<Card>, kHandSize> hand;
    // Two cards fill the first two slots and leave the third empty; a fourth makes at() throw
    // instead of writing past the array.
    for (std::size_t index = 0; const Card& card : getCardArrayFromString(text)) hand.at(index++) = card;
    return hand;
}
