#pragma once

#include "backend/store/Account.h"
#include "backend/store/Database.h"

namespace backend {

// Friendship is mutual: it takes a request and its acceptance, and either side can end it.
class Buddies {
public:
    static constexpr int kMaxBuddies = 200;

    explicit Buddies(Database& database) : database_(database) {}

    bool AreBuddies(AccountId one, AccountId other);
    // Two players of one money mode who are not buddies yet, and both have room for another.
    bool CanRequest(AccountId from, AccountId to);

    // False unless CanRequest.
    bool Request(AccountId from, AccountId to);
    // Both are false when `requester` has not asked `player`.
    bool Accept(AccountId player, AccountId requester);
    bool Reject(AccountId player, AccountId requester);
    bool Remove(AccountId player, AccountId buddy);

    std::vector<AccountId> Of(AccountId player);

private:
    bool HasRoom(AccountId player);

    Database& database_;
};

}  // namespace backend
