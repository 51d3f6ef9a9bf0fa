/*
 * Makes a large set of books in two steps. One SQL script fills the tables in bulk, with recursive
 * counters in place of row-by-row calls. The store then gives the first accounts the identities
 * that CallerLoginOf derives. The script has to come first, because the second step looks up
 * accounts that it has made.
 */
#include "LargeBooks.h"

#include "backend/store/Store.h"

namespace {

// In one transaction and without a journal, so that it takes seconds. Ids follow the order of each table's key.
constexpr backend::Sql kRows = R"sql(
PRAGMA foreign_keys = OFF;
PRAGMA journal_mode = DELETE;
PRAGMA journal_mode = OFF;
PRAGMA synchronous = OFF;
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO accounts (id, practice, user_name, name, picture, email, referral_code, created_at)
    SELECT i, 0, 'player' || i, 'Player ' || i, '', '', 'R' || i, 1700000000 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO balances SELECT i, '1000000', 45 FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)
INSERT INTO hands SELECT i, 'table-' || (i % 1000), 'Normal', 'Classic', '', '100' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)
INSERT INTO hand_lines
    SELECT 1 + (i * 7 + seat) % 100000, 'Player', '', '1_2,1_3,1_4', '1_2,1_3,1_4', 'Pack', 'Seen', '50',
           CASE seat WHEN 0 THEN '100' ELSE '0' END, 0, i, seat
    FROM n CROSS JOIN (SELECT 0 AS seat UNION ALL SELECT 1);

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000)
INSERT INTO transfers SELECT i, 1700000000 + i, 'Gift', NULL FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000)
INSERT INTO entries
    SELECT 1 + (i + side * 50000) % 100000, i, CASE side WHEN 0 THEN '-10' ELSE '10' END, 0
    FROM n CROSS JOIN (SELECT 0 AS side UNION ALL SELECT 1);

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)
INSERT INTO withdrawals SELECT 1 + i % 100000, 1700000000 + i, '500', '9876543210' FROM n;
COMMIT;
PRAGMA journal_mode = WAL;
)sql";

}  // namespace

// Depends on the number alone, so whoever signs in later gets the same pair that was stored:
// caller 3 is always bench-facebook-3 with bench-device-3.
CallerLogin CallerLoginOf(int caller) {
    return {QString("bench-facebook-%1").arg(caller), QString("bench-device-%1").arg(caller)};
}

void MakeLargeBooks(const QString& path, int callers) {
    backend::Store books(path);
    // The script only inserts and creates no table, so the store has to be opened on the path
    // before it runs.
    books.database.RunScript(kRows);
    books.database.Atomically([&] {
        for (int caller = 0; caller < callers; ++caller) {
            // Callers count from 0 and the script's ids from 1, so caller 0 takes account 1, named
            // player1. `callers` may not go beyond 100,000, the last id that the script makes.
            const backend::AccountId id = caller + 1;
            backend::Account account = books.accounts.Find(id).value();
            account.socialId = CallerLoginOf(caller).facebookId;
            books.accounts.Update(account);
            books.accounts.SetDevice(id, CallerLoginOf(caller).deviceId);
        }
    });
}
