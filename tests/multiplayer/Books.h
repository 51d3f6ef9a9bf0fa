#pragma once

#include "backend/store/Database.h"

// Looks into the database of a server that runs in another process.
class Books {
public:
    struct Hand {
        Decimal pot;
        std::map<QString, Decimal> winnings;
    };

    explicit Books(const QString& serverFolder) : database_(serverFolder + "/teenpatti.sqlite") {}

    Decimal ChipsOf(const QString& name);
    // Hands in which the player stakes nothing: a career of that length without the hours that it takes. Only while no
    // hand is being settled, because the server does not wait for the books.
    void PlayHands(const QString& name, int count);
    int HandsSettled();
    Hand LastHand();

private:
    backend::Database database_;
};
