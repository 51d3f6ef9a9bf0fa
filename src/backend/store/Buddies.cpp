/*
 * Keeps a friendship as two mirrored rows, one for each side, so lookups need to search only one
 * direction. A request is a single row from requester to player, which Accept turns into such a
 * pair. Request and Accept both go through CanRequest, so room and money mode are checked again on
 * acceptance.
 */
#include "backend/store/Buddies.h"

namespace backend {

bool Buddies::AreBuddies(AccountId one, AccountId other) {
    return database_.Exists("SELECT 1 FROM buddies WHERE player = ? AND buddy = ?", {one, other});
}

bool Buddies::CanRequest(AccountId from, AccountId to) {
    // The join yields a row only if both accounts exist and their practice flags are equal.
    const bool ofOneKind = database_.Exists(
        "SELECT 1 FROM accounts a JOIN accounts b USING (practice) WHERE a.id = ? AND b.id = ?", {from, to});
    return from != to && ofOneKind && !AreBuddies(from, to) && HasRoom(from) && HasRoom(to);
}

bool Buddies::Request(AccountId from, AccountId to) {
    if (!CanRequest(from, to)) return false;
    database_.Execute("INSERT OR IGNORE INTO buddy_requests (requester, player) VALUES (?, ?)", {from, to});
    return true;
}

bool Buddies::Accept(AccountId player, AccountId requester) {
    return database_.Atomically([&] {
        // Reject doubles as the test that a request exists. Returning false still commits, so a
        // request that can no longer be accepted is gone.
        if (!Reject(player, requester) || !CanRequest(requester, player)) return false;
        // Drops a request that crossed this one.
        Reject(requester, player);
        database_.Execute("INSERT INTO buddies (player, buddy) VALUES (?1, ?2), (?2, ?1)", {player, requester});
        return true;
    });
}

bool Buddies::Reject(AccountId player, AccountId requester) {
    return database_.Execute("DELETE FROM buddy_requests WHERE requester = ? AND player = ?", {requester, player}) > 0;
}

bool Buddies::Remove(AccountId player, AccountId buddy) {
    return database_.Execute("DELETE FROM buddies WHERE (player = ?1 AND buddy = ?2) OR (player = ?2 AND buddy = ?1)",
                             {player, buddy}) > 0;
}

std::vector<AccountId> Buddies::Of(AccountId player) {
    return database_.Select("SELECT buddy FROM buddies WHERE player = ?", {player}, &Database::Row::Integer);
}

bool Buddies::HasRoom(AccountId player) {
    return std::ssize(Of(player)) < kMaxBuddies;
}

}  // namespace backend
