/*
 * Meters requests against a burst and a steady rate: costs raise a level that drains as time
 * passes, and the drain is worked out on demand from the last update, so no timer runs.
 */
#pragma once

#include <algorithm>

#include "backend/runtime/Scheduler.h"

namespace backend {

struct Rate {
    double burst = 0;
    double perSecond = 0;
};

// A leaky bucket.
class RateLimiter {
public:
    [[nodiscard]] bool Admit(const Rate& rate, Millis now, double cost = 1) {
        level_ = LevelAt(rate, now);
        updated_ = now;
        // A refused request adds nothing, so with burst 100 and 10 per second a full bucket admits
        // one unit again after 100 ms.
        if (level_ + cost > rate.burst) return false;
        level_ += cost;
        return true;
    }

    bool IsIdle(const Rate& rate, Millis now) const { return LevelAt(rate, now) == 0; }

private:
    double LevelAt(const Rate& rate, Millis now) const {
        return std::max(0.0, level_ - std::chrono::duration<double>(now - updated_).count() * rate.perSecond);
    }

    double level_ = 0;
    Millis updated_{0};
};

}  // namespace backend
