/*
 * Keeps pending actions in a map ordered by due time and then by serial number, so the first entry
 * is the next to run. A Timer holds the key of its entry and cancels by removing it.
 */
#include "backend/runtime/Scheduler.h"

#include <algorithm>
#include <utility>

#include "backend/runtime/Guarded.h"

namespace backend {

Timer Scheduler::After(Millis delay, std::function<void()> action) {
    const Key key{now_ + std::max(delay, Millis::zero()), ++serial_};
    actions_.emplace(key, std::move(action));
    return Timer(*this, key);
}

std::optional<Millis> Scheduler::NextDue() const {
    if (actions_.empty()) return std::nullopt;
    return actions_.begin()->first.first;
}

void Scheduler::AdvanceTo(Millis time) {
    while (RunNext(time)) {
    }
    // An earlier time does not turn the clock back.
    now_ = std::max(now_, time);
}

bool Scheduler::RunNext(Millis time) {
    if (actions_.empty() || actions_.begin()->first.first > time) return false;
    // The entry leaves the map before its action runs, so an action that cancels its own timer
    // does not destroy itself. The clock shows the due time: in AdvanceTo(500), an action due at
    // 100 that asks for 100 more gets its next run at 200, in the same call.
    const auto due = actions_.extract(actions_.begin());
    now_ = due.key().first;
    Guarded("a timer", due.mapped());
    return true;
}

Timer::Timer(Timer&& other) noexcept : scheduler_(std::exchange(other.scheduler_, nullptr)), key_(other.key_) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        Cancel();
        scheduler_ = std::exchange(other.scheduler_, nullptr);
        key_ = other.key_;
    }
    return *this;
}

void Timer::Cancel() {
    // Taken out first: the action may own timers of its own, which cancel as it is destroyed.
    if (Scheduler* scheduler = std::exchange(scheduler_, nullptr)) scheduler->actions_.extract(key_);
}

bool Timer::Pending() const {
    return scheduler_ && scheduler_->actions_.contains(key_);
}

Millis Timer::Remaining() const {
    return Pending() ? key_.first - scheduler_->Now() : Millis::zero();
}

}  // namespace backend
