/*
 * Keeps private tables that players reach by a six-digit code, together with who is admitted to
 * each. Create also clears out old tables. Open and KeepVariation each settle a value once: the
 * condition in their UPDATE lets the first caller win, and later ones change nothing.
 */
#include "backend/store/PrivateTables.h"

#include "backend/runtime/PrivateRoomPrefix.h"
#include "backend/runtime/Random.h"
#include "backend/store/TableLimits.h"

namespace backend {
namespace {

constexpr int kCodeLength = 6;
// With the count below, codes run from 100,000 to 999,999, so they have kCodeLength digits without
// padding.
constexpr int kFirstCode = 100'000;
constexpr int kCodeCount = 900'000;

}  // namespace

QString PrivateTable::Number() const {
    return kPrivateRoomPrefix + code;
}

PrivateTable PrivateTables::Create(AccountId owner) {
    return database_.Atomically([&] {
        database_.Execute("DELETE FROM private_tables WHERE created_at < ?", {now_() - kLifeSeconds});
        // Keeps the owner's newest kTablesPerOwner - 1 tables, which leaves room for the new one.
        // SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
        database_.Execute(
            "DELETE FROM private_tables WHERE rowid IN "
            "(SELECT rowid FROM private_tables WHERE owner = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            {owner, kTablesPerOwner - 1});

        PrivateTable table{.owner = owner};
        // Draws again while the code is taken. The insert below shares the transaction, so the
        // code is still free by then.
        do {
            table.code = QString::number(kFirstCode + SecureRandom().Below(kCodeCount));
        } while (FindByCode(table.code));
        database_.Execute("INSERT INTO private_tables (code, owner, created_at) VALUES (?, ?, ?)",
                          {table.code, owner, now_()});
        // The owner gets an admission like anyone else, so IsAdmitted needs no special case.
        Admit(table, owner);
        return table;
    });
}

std::optional<PrivateTable> PrivateTables::FindByCode(const QString& code) {
    return database_.SelectOne("SELECT code, owner, boot, variation FROM private_tables WHERE code = ?", {code},
                               [](Database::Row row) {
                                   return PrivateTable{row.Text(), row.Integer(), row.Integer(), row.Text()};
                               });
}

std::optional<PrivateTable> PrivateTables::FindByNumber(const QString& number) {
    // Rebuilding the number from its last six characters and comparing the whole rejects a wrong
    // prefix or extra characters without a query.
    const PrivateTable named{.code = number.right(kCodeLength)};
    return named.Number() == number ? FindByCode(named.code) : std::nullopt;
}

bool PrivateTables::Open(const PrivateTable& table, std::int64_t boot) {
    // False for a boot without private limits, an unknown code, or a table already opened, even
    // with the same boot.
    return PrivateLimits(boot) &&
           database_.Execute("UPDATE private_tables SET boot = ? WHERE code = ? AND boot = 0", {boot, table.code}) > 0;
}

QString PrivateTables::KeepVariation(const PrivateTable& table, const QString& variation) {
    database_.Execute("UPDATE private_tables SET variation = ? WHERE code = ? AND variation IS NULL",
                      {variation, table.code});
    // Reads back what was stored: if one caller keeps X and another then offers Y, both get X.
    // Should the table be gone, the caller's own copy answers.
    return FindByCode(table.code).value_or(table).variation;
}

void PrivateTables::Admit(const PrivateTable& table, AccountId player) {
    database_.Execute("INSERT OR IGNORE INTO admissions (code, player) VALUES (?, ?)", {table.code, player});
}

bool PrivateTables::IsAdmitted(const PrivateTable& table, AccountId player) {
    return database_.Exists("SELECT 1 FROM admissions WHERE code = ? AND player = ?", {table.code, player});
}

}  // namespace backend
