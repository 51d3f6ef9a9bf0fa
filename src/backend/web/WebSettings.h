#pragma once

namespace backend {

struct WebSettings {
    // A password's hash takes 2 to this power KiB of memory, and time in proportion. Tests and benchmarks lower it.
    int scryptCostLog2 = 15;
    // Anybody can write a test-store receipt, so a server for strangers must not honour them.
    bool honourTestReceipts = false;
};

}  // namespace backend
