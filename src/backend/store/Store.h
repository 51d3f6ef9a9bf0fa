#pragma once

#include "backend/store/Accounts.h"
#include "backend/store/Buddies.h"
#include "backend/store/FreeChips.h"
#include "backend/store/Hands.h"
#include "backend/store/Inbox.h"
#include "backend/store/Ledger.h"
#include "backend/store/PrivateTables.h"
#include "backend/store/TimedRewards.h"

namespace backend {

// Everything the server keeps. Any call, the constructor included, throws StoreError when the database fails.
class Store {
public:
    static constexpr auto kInMemory = ":memory:";
    static inline const Funds kOpeningFunds{Decimal(50'000), 45};

    explicit Store(const QString& path = kInMemory, WallClock clock = SystemTime);
    // As the server opens its books, being their one writer: first refuses a damaged log (see CheckLog).
    static std::unique_ptr<Store> OpenAtStart(const QString& path, WallClock clock = SystemTime);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Creates the account with its opening funds.
    Account OpenAccount(const Account& account, const QString& deviceId = {});

    // A gift between two players of one money mode, of a whole, positive and available amount, within the rules of
    // FreeChips.
    [[nodiscard]] Gift GiveChips(AccountId from, AccountId to, const Decimal& chips);

    // Hands::Settle, and then what the hand has made due.
    std::int64_t SettleHand(const HandRecord& hand, Escrow& escrow);

    // Debits the chips and records the request. False unless it is a whole, positive and available amount.
    [[nodiscard]] bool Withdraw(AccountId player, const Decimal& chips, const QString& mobileNumber);
    // Of the player's latest withdrawal; empty when there was none.
    QString LastMobileNumber(AccountId player);

    const WallClock now;
    Database database;
    Accounts accounts{database, now};
    Ledger ledger{database, now};
    Hands hands{database, ledger};
    Buddies buddies{database};
    Inbox inbox{database, ledger};
    TimedRewards timedRewards{database, ledger, now};
    PrivateTables privateTables{database, now};
    FreeChips freeChips{database, ledger, inbox, now};
};

}  // namespace backend
