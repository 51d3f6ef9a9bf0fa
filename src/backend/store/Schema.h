#pragma once

#include <iterator>

#include "backend/store/Database.h"

namespace backend {

// The books of the first version, which carried no mark. Chips are text, because SQLite's numbers would round them.
inline constexpr Sql kFirstSchema = R"sql(
BEGIN;

CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    practice INTEGER NOT NULL,
    user_name TEXT UNIQUE COLLATE NOCASE,
    name TEXT,
    picture TEXT,
    email TEXT,
    social_id TEXT UNIQUE,
    device_type TEXT,
    push_token TEXT,
    referral_code TEXT NOT NULL UNIQUE COLLATE NOCASE,
    created_at INTEGER NOT NULL,
    password_hash TEXT,
    device_digest TEXT,
    session_digest TEXT
) STRICT;
CREATE UNIQUE INDEX IF NOT EXISTS practice_by_device ON accounts (device_digest) WHERE practice;

CREATE TABLE IF NOT EXISTS uploads (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    picture TEXT NOT NULL UNIQUE,
    jpeg BLOB NOT NULL
) STRICT;

CREATE TABLE IF NOT EXISTS transfers (
    id INTEGER PRIMARY KEY,
    at INTEGER NOT NULL,
    reason TEXT NOT NULL,
    once_key TEXT
) STRICT;
CREATE UNIQUE INDEX IF NOT EXISTS transfers_by_key ON transfers (once_key) WHERE once_key IS NOT NULL;

CREATE TABLE IF NOT EXISTS entries (
    account INTEGER NOT NULL,
    transfer INTEGER NOT NULL REFERENCES transfers,
    chips TEXT NOT NULL,
    hammers INTEGER NOT NULL,
    PRIMARY KEY (account, transfer)
) STRICT, WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS balances (
    account INTEGER PRIMARY KEY,
    chips TEXT NOT NULL,
    hammers INTEGER NOT NULL
) STRICT;

CREATE TABLE IF NOT EXISTS withdrawals (
    account INTEGER NOT NULL REFERENCES accounts,
    at INTEGER NOT NULL,
    chips TEXT NOT NULL,
    mobile_number TEXT NOT NULL
) STRICT;

CREATE TABLE IF NOT EXISTS timed_rewards (
    account INTEGER NOT NULL REFERENCES accounts,
    reason TEXT NOT NULL,
    paid_at INTEGER NOT NULL,
    PRIMARY KEY (account, reason)
) STRICT, WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS hands (
    id INTEGER PRIMARY KEY,
    room_name TEXT NOT NULL,
    room_type TEXT NOT NULL,
    game_type TEXT NOT NULL,
    joker_card TEXT NOT NULL,
    pot TEXT NOT NULL
) STRICT;

CREATE TABLE IF NOT EXISTS hand_lines (
    account INTEGER NOT NULL,
    name TEXT NOT NULL,
    picture TEXT NOT NULL,
    cards TEXT NOT NULL,
    final_cards TEXT NOT NULL,
    status TEXT NOT NULL,
    card_seen TEXT NOT NULL,
    bet TEXT NOT NULL,
    won TEXT NOT NULL,
    hammers_spent INTEGER NOT NULL,
    hand INTEGER NOT NULL REFERENCES hands,
    position INTEGER NOT NULL,
    PRIMARY KEY (hand, position)
) STRICT, WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS hands_by_player ON hand_lines (account, hand) WHERE account != 0;

CREATE TABLE IF NOT EXISTS buddy_requests (
    requester INTEGER NOT NULL REFERENCES accounts,
    player INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (requester, player)
) STRICT, WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS buddies (
    player INTEGER NOT NULL REFERENCES accounts,
    buddy INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (player, buddy)
) STRICT, WITHOUT ROWID;

-- Ids are never used again, so a repeated "read" cannot hit a newer message.
CREATE TABLE IF NOT EXISTS inbox (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts,
    text TEXT NOT NULL,
    chips TEXT NOT NULL,
    hammers INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS inbox_by_account ON inbox (account);

CREATE TABLE IF NOT EXISTS private_tables (
    code TEXT PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES accounts,
    boot INTEGER NOT NULL DEFAULT 0,
    variation TEXT,
    created_at INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS private_tables_by_owner ON private_tables (owner);
CREATE INDEX IF NOT EXISTS private_tables_by_age ON private_tables (created_at);

CREATE TABLE IF NOT EXISTS admissions (
    code TEXT NOT NULL REFERENCES private_tables ON DELETE CASCADE,
    player INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (code, player)
) STRICT, WITHOUT ROWID;

PRAGMA user_version = 1;
COMMIT;
)sql";

// Each takes the books from the version before it to the next, in one transaction, and keeps every stored row. The
// first is to version 2.
inline constexpr Sql kUpgrades[] = {
    "CREATE INDEX withdrawals_by_account ON withdrawals (account)",
    // The referrals whose inviter is paid once the invitee has played, and what each player has received from young
    // accounts on its latest day of that.
    R"sql(
CREATE TABLE pending_referrals (
    invitee INTEGER PRIMARY KEY REFERENCES accounts,
    inviter INTEGER NOT NULL REFERENCES accounts
) STRICT;
CREATE TABLE received_from_young (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    day INTEGER NOT NULL,
    chips TEXT NOT NULL
) STRICT;
)sql",
    // Names compare by their folded key. Accounts that the case-blind rule for ASCII let stand side by side keep their
    // rows; a key is not unique, because two of them may share one. A device key is a secret that one device holds,
    // kept as a digest with a check of the password that it last logged in with.
    R"sql(
ALTER TABLE accounts ADD COLUMN name_key TEXT;
UPDATE accounts SET name_key = name_key(user_name) WHERE user_name IS NOT NULL;
CREATE INDEX accounts_by_name_key ON accounts (name_key) WHERE name_key IS NOT NULL;
CREATE TABLE device_keys (
    digest TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    password_check TEXT NOT NULL,
    used_at INTEGER NOT NULL
) STRICT, WITHOUT ROWID;
CREATE INDEX device_keys_by_account ON device_keys (account, used_at);
CREATE INDEX device_keys_by_use ON device_keys (used_at);
)sql",
};

// "TPat", in the file's header: whatever carries it is a file of this server's books.
inline constexpr std::int64_t kBooksMark = 0x54506174;
inline constexpr std::int64_t kFirstVersion = 1;
inline constexpr std::int64_t kBooksVersion = kFirstVersion + std::ssize(kUpgrades);

// Makes new books, or checks, upgrades and marks ours. Defines the SQL function name_key (see Names.h) that they rely
// on. Throws ForeignBooks for a file that is not ours, DamagedBooks for books that fail the check, and StoreError; in
// each case the file is as it was.
void PrepareBooks(Database& database);

}  // namespace backend
