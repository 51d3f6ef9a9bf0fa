#pragma once

#include "foundation/records/Card.h"
#include "platform/json/Json.h"

// One seat's share of a deal.
struct GameCards {
    int ActorNr = 0;
    int Possition = 0;
    std::vector<Card> Cards;
    std::vector<Card> FinalCards;  // as they count, with the wild cards played
    int HukumCard = 0;
    JSON_RECORD(GameCards, ActorNr, Possition, Cards, FinalCards, HukumCard)
};
