#pragma once

#include "backend/store/Escrow.h"
#include "foundation/records/ActorGameHistory.h"

namespace backend {

// One seat's part in a hand. Cards are comma-separated picture names ("3_14,0_2,1_10").
struct HandLine {
    AccountId account = kHouse;  // the house for a bot
    QString name;
    QString picture;  // as in Account
    QString cards;
    QString finalCards;
    QString status;    // "Pack" for a player who packed
    QString cardSeen;  // comma-separated user ids of those whose cards this player saw in a side show
    Decimal bet;       // without chips that were returned unmatched
    Decimal won;
    std::int64_t hammersSpent = 0;
};

struct HandRecord {
    std::int64_t id = 0;  // given by Settle
    QString roomName;
    QString roomType;
    QString gameType;
    QString jokerCard;
    Decimal pot;
    std::vector<HandLine> lines;
};

// Settles hands, and remembers them for the history screens.
class Hands {
public:
    static constexpr int kHistoryLength = 50;

    Hands(Database& database, Ledger& ledger) : database_(database), ledger_(ledger) {}

    // Releases the escrow, then pays and records the hand in one transaction and returns its id.
    // Throws StoreError, leaving the hand void, if that cannot be written or the bets do not equal the winnings.
    std::int64_t Settle(const HandRecord& hand, Escrow& escrow);

    // The player's latest hands, newest first. An empty room name stands for every room.
    std::vector<std::int64_t> IdsOf(AccountId player, const QString& roomName = {});
    // The same hands as the game history lists them.
    std::vector<ActorGameHistory> GamesOf(AccountId player, const QString& roomName = {});
    // A whole hand, but only for someone who played in it.
    std::optional<HandRecord> Find(std::int64_t id, AccountId player);

private:
    Database& database_;
    Ledger& ledger_;
};

}  // namespace backend
