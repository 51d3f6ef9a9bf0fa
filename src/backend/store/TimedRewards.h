#pragma once

#include "backend/store/Ledger.h"

namespace backend {

// A reward that a player can take again once its interval has passed.
struct TimedReward {
    QString reason;
    Timestamp interval = 0;
    Funds funds;
};

class TimedRewards {
public:
    TimedRewards(Database& database, Ledger& ledger, const WallClock& now)
        : database_(database), ledger_(ledger), now_(now) {}

    std::optional<Timestamp> LastPaid(AccountId player, const TimedReward& reward);
    bool IsDue(AccountId player, const TimedReward& reward);
    // False if it is not due yet.
    bool Claim(AccountId player, const TimedReward& reward);

private:
    Database& database_;
    Ledger& ledger_;
    const WallClock& now_;
};

}  // namespace backend
