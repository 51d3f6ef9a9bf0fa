#pragma once

#include <map>

#include "backend/store/Account.h"
#include "backend/store/Database.h"

namespace backend {

struct Funds {
    Decimal chips;
    std::int64_t hammers = 0;

    Funds operator+(const Funds& other) const { return {chips + other.chips, hammers + other.hammers}; }
    Funds operator-(const Funds& other) const { return {chips - other.chips, hammers - other.hammers}; }
    Funds operator-() const { return Funds{} - *this; }
    bool operator==(const Funds&) const = default;
    bool IsOverdrawn() const { return chips < Decimal() || hammers < 0; }
};

enum class Posting { Done, AlreadyDone, NotEnough };

struct LedgerLine {
    Timestamp at = 0;
    QString reason;
    Funds change;
};

// Double-entry books: every transfer sums to zero, and only the house may go below zero.
class Ledger {
public:
    using Changes = std::map<AccountId, Funds>;

    Ledger(Database& database, const WallClock& now) : database_(database), now_(now) {}

    Funds Balance(AccountId account);
    // The balance less what lies in escrow.
    Funds Available(AccountId account);

    // A transfer with a `onceKey` is made only the first time that key is seen.
    [[nodiscard]] Posting Post(const QString& reason, const Changes& changes, const QString& onceKey = {});
    [[nodiscard]] Posting Transfer(AccountId from, AccountId to, const Funds& funds, const QString& reason,
                                   const QString& onceKey = {});
    // From the house. False if the key has been paid before.
    bool Pay(AccountId to, const Funds& funds, const QString& reason, const QString& onceKey = {});
    bool WasPosted(const QString& onceKey);

    // Newest first.
    std::vector<LedgerLine> Statement(AccountId account, int limit);

    // Reads the whole ledger: true if it sums to zero and every balance is the sum of its entries.
    bool Audit();

private:
    friend class Escrow;

    Database& database_;
    const WallClock& now_;
    std::unordered_map<AccountId, Funds> held_;
};

}  // namespace backend
