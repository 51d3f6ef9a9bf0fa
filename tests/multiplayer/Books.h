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
    int HandsSettled();
    Hand LastHand();

private:
    backend::Database database_;
};
