/*
 * Pays a player's repeatable rewards, keeping only the latest payment time for each player and
 * reason.
 */
#include "backend/store/TimedRewards.h"

namespace backend {

std::optional<Timestamp> TimedRewards::LastPaid(AccountId player, const TimedReward& reward) {
    return database_.SelectOne("SELECT paid_at FROM timed_rewards WHERE account = ? AND reason = ?",
                               {player, reward.reason}, &Database::Row::Integer);
}

bool TimedRewards::IsDue(AccountId player, const TimedReward& reward) {
    const auto lastPaid = LastPaid(player, reward);
    // Never paid counts as due. Paid at 1000 with an interval of 60, it is due from 1060 on.
    return !lastPaid || now_() >= *lastPaid + reward.interval;
}

bool TimedRewards::Claim(AccountId player, const TimedReward& reward) {
    if (!IsDue(player, reward)) return false;
    return database_.Atomically([&] {
        // Replaces the row of the same account and reason, in one transaction with the payment.
        database_.Execute("REPLACE INTO timed_rewards (account, reason, paid_at) VALUES (?, ?, ?)",
                          {player, reward.reason, now_()});
        return ledger_.Pay(player, reward.funds, reward.reason);
    });
}

}  // namespace backend
