/*
 * Joins the store's parts into the operations that reach across several of them. Opening an
 * account, settling a hand and withdrawing each run in one transaction, so that no chips move
 * without the record that goes with them. Amounts from players pass through WholeChips before the
 * ledger sees them.
 */
#include "backend/store/Store.h"

#include "backend/store/LogCheck.h"
#include "backend/store/Schema.h"

namespace backend {
namespace {

// "500.00" counts, and comes back as 500 so that its scale does not spread to the balances.
std::optional<Decimal> WholeChips(const Decimal& chips) {
    const Decimal whole = chips.Truncate();
    // 20.5 truncates to 20 and is refused. 0 and -5 equal their truncation, so the second test has
    // to stop them.
    if (whole != chips || whole <= Decimal()) return std::nullopt;
    return whole;
}

}  // namespace

Store::Store(const QString& path, WallClock clock) : now(std::move(clock)), database(path) {
    // The parts are constructed by now, so their constructors cannot count on the tables being
    // there.
    PrepareBooks(database);
}

std::unique_ptr<Store> Store::OpenAtStart(const QString& path, WallClock clock) {
    // Has to precede the constructor, which opens the file and lets SQLite read the log.
    CheckLog(path);
    return std::make_unique<Store>(path, std::move(clock));
}

Account Store::OpenAccount(const Account& account, const QString& deviceId) {
    return database.Atomically([&] {
        const Account opened = accounts.Create(account, deviceId);
        ledger.Pay(opened.id, kOpeningFunds, "Opening balance");
        return opened;
    });
}

Gift Store::GiveChips(AccountId from, AccountId to, const Decimal& chips) {
    const auto amount = WholeChips(chips);
    const auto giver = accounts.Find(from);
    const auto receiver = accounts.Find(to);
    if (!amount || from == to || !giver || !receiver || giver->practice != receiver->practice) {
        return Gift::NotAvailable;
    }
    if (*amount > ledger.Available(from).chips) return Gift::NotAvailable;
    return freeChips.Give(*giver, *receiver, *amount);
}

std::int64_t Store::SettleHand(const HandRecord& hand, Escrow& escrow) {
    return database.Atomically([&] {
        const std::int64_t id = hands.Settle(hand, escrow);
        for (const HandLine& line : hand.lines) {
            if (line.account != kHouse) freeChips.PayReferrerWhenDue(line.account);
        }
        return id;
    });
}

bool Store::Withdraw(AccountId player, const Decimal& chips, const QString& mobileNumber) {
    const auto amount = WholeChips(chips);
    if (!amount) return false;
    return database.Atomically([&] {
        // The debit decides: a request is written only after the ledger has moved the chips to the
        // house.
        if (ledger.Transfer(player, kHouse, {*amount}, "Withdrawal") != Posting::Done) return false;
        database.Execute("INSERT INTO withdrawals (account, at, chips, mobile_number) VALUES (?, ?, ?, ?)",
                         {player, now(), *amount, mobileNumber});
        return true;
    });
}

QString Store::LastMobileNumber(AccountId player) {
    // By rowid and not by time, which cannot order two withdrawals made in the same second.
    return database
        .SelectOne("SELECT mobile_number FROM withdrawals WHERE account = ? ORDER BY rowid DESC LIMIT 1", {player},
                   &Database::Row::Text)
        .value_or(QString());
}

}  // namespace backend
