/*
 * Reads balances and settled hands straight from the server's database, and adds made-up hands to
 * it, so that tests can hold what the games show against what was booked.
 */
#include "multiplayer/Books.h"

using Row = backend::Database::Row;

Decimal Books::ChipsOf(const QString& name) {
    return database_
        .SelectOne("SELECT chips FROM balances JOIN accounts ON id = account WHERE user_name = ?", {name}, &Row::Amount)
        .value();
}

void Books::PlayHands(const QString& name, int count) {
    database_.Atomically([&] {
        for (int hand = 0; hand < count; ++hand) {
            // Insert() returns the new hand's id, which ties the player's line below to it.
            const std::int64_t id = database_.Insert(
                "INSERT INTO hands (room_name, room_type, game_type, joker_card, pot) VALUES ('career', '', '', '', "
                "'0')",
                {});
            database_.Execute(
                "INSERT INTO hand_lines SELECT id, name, picture, '', '', '', '', '0', '0', 0, ?, 0 FROM accounts "
                "WHERE user_name = ?",
                {id, name});
        }
    });
}

int Books::HandsSettled() {
    return static_cast<int>(database_.SelectOne("SELECT count(*) FROM hands", {}, &Row::Integer).value());
}

Books::Hand Books::LastHand() {
    Hand hand{database_.SelectOne("SELECT pot FROM hands ORDER BY id DESC LIMIT 1", {}, &Row::Amount).value(), {}};
    database_.ForEach("SELECT name, won FROM hand_lines WHERE hand = (SELECT max(id) FROM hands)", {}, [&](Row& row) {
        const QString name = row.Text();
        // Whoever won nothing is left out, so that the map can be compared as a whole with a
        // game's View().winnings.
        if (const Decimal won = row.Amount(); won > 0) hand.winnings[name] = won;
    });
    return hand;
}
