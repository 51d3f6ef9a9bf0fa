#pragma once

#include "backend/store/Ledger.h"

namespace backend {

// What the players of one running hand have staked: still theirs, but not to withdraw or give away.
// It lives in memory only, so a crash, like the destructor, voids the hand and costs nobody anything.
class Escrow {
public:
    explicit Escrow(Ledger& ledger) : ledger_(ledger) {}
    Escrow(const Escrow&) = delete;
    Escrow& operator=(const Escrow&) = delete;
    ~Escrow() { Release(); }

    // Adds to what is held. False, holding nothing more, if it is not available. The house always can.
    [[nodiscard]] bool Hold(AccountId account, const Funds& funds);
    void Release();

private:
    Ledger& ledger_;
    Ledger::Changes held_;
};

}  // namespace backend
