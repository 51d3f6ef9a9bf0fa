/*
 * Counts each stake both in this hand's held_ and in the ledger's total, so that Release takes
 * back exactly this hand's share.
 */
#include "backend/store/Escrow.h"

namespace backend {

bool Escrow::Hold(AccountId account, const Funds& funds) {
    if (account == kHouse) return true;
    if ((ledger_.Available(account) - funds).IsOverdrawn()) return false;
    held_[account] = held_[account] + funds;
    ledger_.held_[account] = ledger_.held_[account] + funds;
    return true;
}

void Escrow::Release() {
    for (const auto& [account, funds] : held_) {
        Funds& total = ledger_.held_[account];
        total = total - funds;
        // Other hands may still hold something for the account.
        if (total == Funds{}) ledger_.held_.erase(account);
    }
    held_.clear();
}

}  // namespace backend
