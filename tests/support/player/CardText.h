#pragma once

#include <QStringList>
#include <vector>

#include "foundation/records/Card.h"

// "As Td 2c" is the ace of spades, the ten of diamonds and the two of clubs.
inline std::vector<Card> Cards(const QString& text) {
    std::vector<Card> cards;
    for (const QString& card : text.split(' ', Qt::SkipEmptyParts)) {
        cards.emplace_back(QString("cdhs").indexOf(card[1]), QString("23456789TJQKA").indexOf(card[0]) + 2);
    }
    return cards;
}
