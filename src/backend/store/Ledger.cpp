/*
 * Moves funds between accounts and keeps a running balance beside the entries that explain it.
 * Transfer and Pay both end in Post, which makes its checks before it writes anything. Escrowed
 * funds live in memory only and lower what is available, not the balance. Audit recomputes the
 * balances from the entries.
 */
#include "backend/store/Ledger.h"

namespace backend {
namespace {

Funds ReadFunds(Database::Row row) {
    return {row.Amount(), row.Integer()};
}

}  // namespace

Funds Ledger::Balance(AccountId account) {
    // An account without a row has simply never had an entry.
    return database_.SelectOne("SELECT chips, hammers FROM balances WHERE account = ?", {account}, ReadFunds)
        .value_or(Funds{});
}

Funds Ledger::Available(AccountId account) {
    const auto held = held_.find(account);
    return held == held_.end() ? Balance(account) : Balance(account) - held->second;
}

Posting Ledger::Post(const QString& reason, const Changes& changes, const QString& onceKey) {
    if (!onceKey.isEmpty() && WasPosted(onceKey)) return Posting::AlreadyDone;

    Funds sum;
    for (const auto& [account, change] : changes) {
        // With a balance of 300 and 250 in escrow, a change of -100 gives -50 and is refused,
        // although the balance alone would cover it.
        if (account != kHouse && (Available(account) + change).IsOverdrawn()) return Posting::NotEnough;
        sum = sum + change;
    }
    if (sum != Funds{}) throw StoreError("ledger: \"" + reason.toStdString() + "\" does not sum to zero");

    database_.Atomically([&] {
        // An empty key is stored as NULL, so transfers without one never match in WasPosted.
        const std::int64_t transfer = database_.Insert(
            "INSERT INTO transfers (at, reason, once_key) VALUES (?, ?, NULLIF(?, ''))", {now_(), reason, onceKey});
        for (const auto& [account, change] : changes) {
            if (change == Funds{}) continue;
            // Starts from the full balance, not the available part, since escrow is no part of the
            // books.
            const Funds balance = Balance(account) + change;
            database_.Execute("INSERT INTO entries (account, transfer, chips, hammers) VALUES (?, ?, ?, ?)",
                              {account, transfer, change.chips, change.hammers});
            database_.Execute("REPLACE INTO balances (account, chips, hammers) VALUES (?, ?, ?)",
                              {account, balance.chips, balance.hammers});
        }
    });
    return Posting::Done;
}

Posting Ledger::Transfer(AccountId from, AccountId to, const Funds& funds, const QString& reason,
                         const QString& onceKey) {
    Changes changes{{from, -funds}};
    // Adds to whatever is there, so that a transfer to oneself nets to zero; a plain assignment
    // would overwrite the debit and unbalance the sum.
    changes[to] = changes[to] + funds;
    return Post(reason, changes, onceKey);
}

bool Ledger::Pay(AccountId to, const Funds& funds, const QString& reason, const QString& onceKey) {
    return Transfer(kHouse, to, funds, reason, onceKey) == Posting::Done;
}

bool Ledger::WasPosted(const QString& onceKey) {
    return database_.Exists("SELECT 1 FROM transfers WHERE once_key = ?", {onceKey});
}

std::vector<LedgerLine> Ledger::Statement(AccountId account, int limit) {
    return database_.Select(
        "SELECT at, reason, chips, hammers FROM entries JOIN transfers ON transfers.id = transfer "
        "WHERE account = ? ORDER BY transfer DESC LIMIT ?",
        {account, limit}, [](Database::Row row) {
            // ReadFunds carries on at the third column, after the time and the reason.
            return LedgerLine{row.Integer(), row.Text(), ReadFunds(row)};
        });
}

bool Ledger::Audit() {
    Funds total;
    Changes unexplained;
    database_.ForEach("SELECT account, chips, hammers FROM balances", {}, [&](Database::Row row) {
        const AccountId account = row.Integer();
        unexplained[account] = ReadFunds(row);
    });
    database_.ForEach("SELECT account, chips, hammers FROM entries", {}, [&](Database::Row row) {
        // A balance of 70 with entries of 100 and -30 ends at zero. An account with entries but no
        // balance starts from zero here, so it fails the audit unless its entries cancel out.
        Funds& rest = unexplained[row.Integer()];
        const Funds change = ReadFunds(row);
        rest = rest - change;
        total = total + change;
    });
    return total == Funds{} &&
           std::ranges::all_of(unexplained, [](const auto& rest) { return rest.second == Funds{}; });
}

}  // namespace backend
