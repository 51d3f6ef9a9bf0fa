#pragma once

#include <QPointer>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A timed routine. Calling one only prepares it: start it on a component, or co_await it from another routine to run
// it there as a step. It may co_await Seconds, NextFrame, Until, a Routine or a RoutineHandle.
//
// Take arguments by value, and scene objects as Ref. A member routine ends by itself when its object is gone.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        // The compiler hands a member routine's object to its promise. GCC 12 deduces a reference to a reference for
        // it, which defeats every constraint on Self; its address has an ordinary type.
        template <class Self, class... Args>
        explicit promise_type(Self& object, Args&...) {
            if constexpr (std::is_convertible_v<decltype(&object), const QObject*>) {
                self = &object;
                isMember = true;
            }
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        QPointer<const QObject> self;
        bool isMember = false;
        std::function<bool()> waitIsOver;
        Handle step;  // set by co_await on another routine, taken by the runner
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) { caller.promise().step = std::exchange(handle_, {}); }
    void await_resume() const {}

private:
    friend class RoutineRun;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Waits at least one frame, and then until the condition holds.
class Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().waitIsOver = std::move(isOver_); }
    void await_resume() const {}

private:
    std::function<bool()> isOver_;
};

Wait NextFrame();
Wait Seconds(double seconds);

template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys a temporary lambda twice inside co_await: give it a name on the line before");
    return Wait(std::forward<Condition>(condition));
}

class RoutineRun;

// Refers to a started routine. An empty or finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself still runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineRun> run_;
};

// Routines that are stopped together.
class RoutineGroup {
public:
    void Add(RoutineHandle routine);
    void StopAll();

private:
    std::vector<RoutineHandle> routines_;
};

// Steps the started routines, once a frame, in the order of starting.
class RoutineRunner {
public:
    // Runs the routine up to its first wait. It ends when its owner is gone.
    RoutineHandle Start(const QObject* owner, Routine routine, RoutineGroup* group = nullptr);
    void Step();

private:
    std::vector<std::shared_ptr<RoutineRun>> runs_;
};
