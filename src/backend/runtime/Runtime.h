#pragma once

#include <functional>

#include "backend/runtime/Random.h"
#include "backend/runtime/Scheduler.h"

namespace backend {

// Keeps slow work off the game thread.
class Executor {
public:
    virtual ~Executor() = default;

    // Runs `work` elsewhere, then `done` on the game thread, never inside this call. `done` also follows work that
    // threw. When the server stops, all work is over before the core is destroyed.
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
};

// All that the core knows of the machine it runs on.
struct Runtime {
    Scheduler& scheduler;
    Random& random;
    Executor& workers;  // several threads, for hashing
};

}  // namespace backend
