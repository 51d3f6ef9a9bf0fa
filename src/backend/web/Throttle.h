#pragma once

#include <QHash>
#include <QString>
#include <unordered_map>

#include "backend/rooms/RateLimiter.h"
#include "backend/runtime/Scheduler.h"

namespace backend {

// Counts attempts by key, and forgets them all every minute.
class Throttle {
public:
    Throttle(Scheduler& scheduler, int attemptsPerMinute) : scheduler_(scheduler), limit_(attemptsPerMinute) {}

    bool IsExhausted(const QString& key) const { return attempts_.value(key) >= limit_; }
    void Count(const QString& key);
    void Forget(const QString& key) { attempts_.remove(key); }

private:
    Scheduler& scheduler_;
    int limit_;
    QHash<QString, int> attempts_;
    Timer reset_;
};

// A leaky bucket for each key, for what is rare enough to be counted over hours.
class Allowance {
public:
    Allowance(Scheduler& scheduler, Rate rate) : scheduler_(scheduler), rate_(rate) {}

    bool IsExhausted(const QString& key) const;
    // False, and nothing taken, when the key has none left.
    bool Take(const QString& key);

private:
    void ForgetDrained();

    Scheduler& scheduler_;
    Rate rate_;
    std::unordered_map<QString, RateLimiter> buckets_;
    Timer sweep_;
};

// Slows the guessing of one account's password from however many addresses: a few tries are free, and each one after
// them waits twice as long as the one before. A wait, unlike a lock, ends for the owner too; and a device that holds
// one of the account's keys goes past it (Accounts::ProveDevice).
class GuessDelay {
public:
    explicit GuessDelay(Scheduler& scheduler) : scheduler_(scheduler) {}

    // Zero when the key may be tried now.
    Millis WaitFor(const QString& key) const;
    // Counted before the outcome is known, or guesses sent all at once would all be tried.
    void Count(const QString& key);
    void Succeeded(const QString& key) { tries_.remove(key); }

private:
    struct Tries {
        int count = 0;
        Millis next{0};
    };

    void ForgetQuiet();

    Scheduler& scheduler_;
    QHash<QString, Tries> tries_;
    Timer sweep_;
};

}  // namespace backend
