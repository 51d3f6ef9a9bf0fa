/*
 * Limits how often a key may be used, in three ways: a count that a timer clears, a bucket that
 * refills, and a wait that grows with each try. Asking leaves the state as it was, while Count and
 * Take change it. Using a key also starts a timer that later drops old entries, so the maps do not
 * keep every key ever seen.
 */
#include "backend/web/Throttle.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

constexpr Millis kSweepPeriod = 10min;
constexpr int kFreeGuesses = 5;
constexpr Millis kFirstDelay = 1s;
constexpr Millis kLongestDelay = 10min;
// After this long without a guess an account starts afresh.
constexpr Millis kGuessMemory = 1h;

// Tries 1 to 4 give no wait, the 5th gives 1 s, the 6th 2 s and the 14th 512 s; the 15th would
// give 1,024 s and is cut to 600 s. The check for 30 bounds the shift, however high the count
// goes.
Millis DelayAfter(int tries) {
    if (tries < kFreeGuesses) return 0ms;
    const int doublings = tries - kFreeGuesses;
    if (doublings >= 30) return kLongestDelay;
    return std::min<Millis>(kLongestDelay, kFirstDelay * (1LL << doublings));
}

}  // namespace

void Throttle::Count(const QString& key) {
    ++attempts_[key];
    // One timer serves all keys, so a key first counted 50 seconds into the minute is forgotten 10
    // seconds later.
    if (!reset_.Pending()) reset_ = scheduler_.After(std::chrono::minutes(1), [this] { attempts_.clear(); });
}

bool Allowance::IsExhausted(const QString& key) const {
    const auto found = buckets_.find(key);
    if (found == buckets_.end()) return rate_.burst < 1;
    // Admit is put to a copy, so that asking takes nothing from the bucket.
    RateLimiter trial = found->second;
    return !trial.Admit(rate_, scheduler_.Now());
}

bool Allowance::Take(const QString& key) {
    if (!sweep_.Pending()) sweep_ = scheduler_.After(kSweepPeriod, [this] { ForgetDrained(); });
    return buckets_[key].Admit(rate_, scheduler_.Now());
}

void Allowance::ForgetDrained() {
    std::erase_if(buckets_, [this](const auto& entry) { return entry.second.IsIdle(rate_, scheduler_.Now()); });
    if (!buckets_.empty()) sweep_ = scheduler_.After(kSweepPeriod, [this] { ForgetDrained(); });
}

Millis GuessDelay::WaitFor(const QString& key) const {
    const auto found = tries_.constFind(key);
    if (found == tries_.cend()) return 0ms;
    return std::max(0ms, found->next - scheduler_.Now());
}

void GuessDelay::Count(const QString& key) {
    Tries& tries = tries_[key];
    tries.next = scheduler_.Now() + DelayAfter(++tries.count);
    if (!sweep_.Pending()) sweep_ = scheduler_.After(kSweepPeriod, [this] { ForgetQuiet(); });
}

void GuessDelay::ForgetQuiet() {
    const Millis now = scheduler_.Now();
    // The hour runs from the end of the last wait, not from the guess itself.
    tries_.removeIf([now](const auto& entry) { return entry.value().next + kGuessMemory <= now; });
    if (!tries_.isEmpty()) sweep_ = scheduler_.After(kSweepPeriod, [this] { ForgetQuiet(); });
}

}  // namespace backend
