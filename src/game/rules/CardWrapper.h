/*
 * Owns a list of hands moved in at construction; GetCards lends it read-only.
 */
#pragma once

#include "game/rules/CardContainer.h"

class CardWrapper {
public:
    explicit CardWrapper(std::vector<CardContainer> cards) : ShuffleCards(std::move(cards)) {}

    const std::vector<CardContainer>& GetCards() const { return ShuffleCards; }

    std::vector<CardContainer> ShuffleCards;
};
