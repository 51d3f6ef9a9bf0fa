#include "multiplayer/Books.h"

using Row = backend::Database::Row;

Decimal Books::ChipsOf(const QString& name) {
    return database_
        .SelectOne("SELECT chips FROM balances JOIN accounts ON id = account WHERE user_name = ?", {name}, &Row::Amount)
        .value();
}

int Books::HandsSettled() {
    return static_cast<int>(database_.SelectOne("SELECT count(*) FROM hands", {}, &Row::Integer).value());
}

Books::Hand Books::LastHand() {
    Hand hand{database_.SelectOne("SELECT pot FROM hands ORDER BY id DESC LIMIT 1", {}, &Row::Amount).value(), {}};
    database_.ForEach("SELECT name, won FROM hand_lines WHERE hand = (SELECT max(id) FROM hands)", {}, [&](Row& row) {
        const QString name = row.Text();
        if (const Decimal won = row.Amount(); won > 0) hand.winnings[name] = won;
    });
    return hand;
}
