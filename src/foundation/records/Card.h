#pragma once

#include "platform/json/Json.h"

struct Card {
    int cardType = 0;    // clubs, diamonds, hearts, spades
    int cardNumber = 0;  // 2 to 14, the ace high

    constexpr Card() = default;
    constexpr Card(int pCardType, int pCardNumber) : cardType(pCardType), cardNumber(pCardNumber) {}

    // Suit, "_" and number: the name of its picture under "cards/", and of the card in a history.
    QString Name() const { return QString::number(cardType) + u'_' + QString::number(cardNumber); }

    bool operator==(const Card&) const = default;
    JSON_RECORD(Card, cardType, cardNumber)
};
