#pragma once

#include "backend/store/Store.h"

// Hands in which the player stakes nothing against a bot: a career of that length without the hours that it takes.
inline void PlayHands(backend::Store& books, backend::AccountId player, int count) {
    books.database.Atomically([&] {
        for (int hand = 0; hand < count; ++hand) {
            backend::Escrow nothing(books.ledger);
            books.SettleHand({.roomName = "career", .lines = {{.account = player}, {.account = backend::kHouse}}},
                             nothing);
        }
    });
}
