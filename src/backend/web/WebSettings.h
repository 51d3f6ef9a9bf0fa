#pragma once

#include "backend/rooms/RateLimiter.h"

namespace backend {

struct WebSettings {
    // A password's hash takes 2 to this power KiB of memory, and time in proportion. Tests and benchmarks lower it.
    int scryptCostLog2 = 15;
    // Anybody can write a test-store receipt, so a server for strangers must not honour them.
    bool honourTestReceipts = false;
    // New accounts with chips that can be paid out, by address: a household or a café shares one, but free accounts
    // that feed one player must not pay. Five at once, and then one every two hours.
    Rate newAccountsByAddress{.burst = 5, .perSecond = 1.0 / (2 * 60 * 60)};
    // Practice chips are worth nothing, but every account takes room in the books: twenty at once, for a family's
    // devices or a class, and then one every three minutes.
    Rate newPracticeAccountsByAddress{.burst = 20, .perSecond = 1.0 / (3 * 60)};
};

}  // namespace backend
