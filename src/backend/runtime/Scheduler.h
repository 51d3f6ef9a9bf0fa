#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace backend {

using Millis = std::chrono::milliseconds;

class Timer;

// The server's one clock. It stands still until its owner moves it: the real host from the system's clock, a test by
// hand. It must outlive its timers.
class Scheduler {
public:
    explicit Scheduler(QDateTime start) : start_(std::move(start)) {}

    // The time since the start.
    Millis Now() const { return now_; }
    QDateTime UtcNow() const { return start_.addMSecs(now_.count()).toUTC(); }

    // Actions due at the same time run in the order of asking.
    [[nodiscard]] Timer After(Millis delay, std::function<void()> action);

    std::optional<Millis> NextDue() const;
    // Runs each action that falls due, at its own time. An exception ends only the action that threw it.
    void AdvanceTo(Millis time);
    // Runs the first action that falls due by then, if there is one, and says whether there was.
    bool RunNext(Millis time);

private:
    friend class Timer;
    using Key = std::pair<Millis, std::uint64_t>;

    QDateTime start_;
    Millis now_{0};
    std::uint64_t serial_ = 0;
    std::map<Key, std::function<void()>> actions_;
};

// A pending action. Destroying the timer, or assigning another to it, cancels the action.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { Cancel(); }

    void Cancel();
    bool Pending() const;
    // Zero unless pending.
    Millis Remaining() const;

private:
    friend class Scheduler;
    Timer(Scheduler& scheduler, Scheduler::Key key) : scheduler_(&scheduler), key_(key) {}

    Scheduler* scheduler_ = nullptr;
    Scheduler::Key key_;
};

}  // namespace backend
