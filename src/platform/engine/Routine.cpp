/*
 * Runs coroutines as stacks: an awaited routine goes on top of its caller, and the top one is
 * resumed until something has to wait. The runner steps each run, and groups and handles refer to
 * runs weakly, so neither keeps one alive.
 */
#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

// A started routine and the routines that it is in the middle of awaiting, innermost last.
class RoutineRun {
public:
    RoutineRun(const QObject* owner, Routine routine) : owner_(owner) { stack_.push_back(std::move(routine)); }
    // Innermost first, so that an awaited routine's locals go before those of its caller.
    ~RoutineRun() {
        while (!stack_.empty()) stack_.pop_back();
    }

    // One member routine whose object is gone ends the whole stack, its callers included.
    bool IsRunning() const {
        const auto orphaned = [](const Routine& routine) {
            const auto& promise = routine.handle_.promise();
            return promise.isMember && !promise.self;
        };
        return !stopped_ && owner_ && !stack_.empty() && std::ranges::none_of(stack_, orphaned);
    }

    // The frames stay until the runner lets go of them, because the caller may be inside one.
    void Stop() { stopped_ = true; }

    void Step() {
        // At most one step a frame: a run that has just been started is not resumed again by the
        // runner in that frame.
        if (!IsRunning() || lastFrame_ == Time().Frame()) return;
        lastFrame_ = Time().Frame();
        if (!Guarded(owner_->metaObject()->className(), [this] { RunToNextWait(); })) Stop();
    }

private:
    void RunToNextWait() {
        while (IsRunning()) {
            const Routine::Handle routine = stack_.back().handle_;
            auto& promise = routine.promise();
            if (promise.waitIsOver && !promise.waitIsOver()) return;
            promise.waitIsOver = nullptr;

            routine.resume();
            // An error in an awaited routine leaves the loop from here and ends the run; the
            // awaiting routine cannot catch it.
            if (promise.error) std::rethrow_exception(promise.error);
            if (routine.done()) {
                stack_.pop_back();
            } else if (promise.step) {
                // The loop goes on, so the awaited routine begins in this same frame, and its
                // caller likewise resumes in the frame in which it finishes.
                stack_.push_back(Routine(std::exchange(promise.step, {})));
            } else {
                return;
            }
        }
    }

    QPointer<const QObject> owner_;
    std::vector<Routine> stack_;
    std::int64_t lastFrame_ = -1;
    bool stopped_ = false;
};

Wait NextFrame() {
    // With no condition, the limit of one step a frame is the whole wait.
    return Wait(nullptr);
}

Wait Seconds(double seconds) {
    // The time counts from this call, not from the co_await.
    return Wait([due = Time().Now() + seconds] { return Time().Reached(due); });
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

void RoutineHandle::await_suspend(Routine::Handle routine) const {
    routine.promise().waitIsOver = [awaited = *this] { return !awaited.IsRunning(); };
}

void RoutineGroup::Add(RoutineHandle routine) {
    // Finished members are dropped here, so a long-lived group does not grow without end.
    std::erase_if(routines_, [](const RoutineHandle& member) { return !member.IsRunning(); });
    routines_.push_back(std::move(routine));
}

void RoutineGroup::StopAll() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

RoutineHandle RoutineRunner::Start(const QObject* owner, Routine routine, RoutineGroup* group) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    runs_.push_back(run);
    // Joins before the first step, so that StopAll called from within that step reaches it too.
    if (group) group->Add(RoutineHandle(run));
    run->Step();
    return RoutineHandle(run);
}

void RoutineRunner::Step() {
    // A routine may start others while it is stepped, which would invalidate iterators into runs_.
    const auto snapshot = runs_;
    for (const auto& run : snapshot) run->Step();
    std::erase_if(runs_, [](const auto& run) { return !run->IsRunning(); });
}
