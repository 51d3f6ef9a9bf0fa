/*
 * Runs a component's routines and timed calls on the engine's runner, in two groups, so that
 * stopping one kind leaves the other going.
 */
#include "platform/engine/SceneComponent.h"

#include <QQmlInfo>

#include "platform/engine/Engine.h"

namespace {

Routine Delayed(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine Repeated(const char* owner, double firstAfter, double period, std::function<void()> call) {
    co_await Seconds(firstAfter);
    while (true) {
        // The result is ignored, so the repetition goes on whatever Guarded reports.
        Guarded(owner, call);
        // Counted anew after each call, so delays add up: with a period of 1, a call made at 1.02
        // is followed by one due at 2.02.
        co_await Seconds(period);
    }
}

}  // namespace

RoutineHandle SceneComponent::StartRoutine(Routine routine) {
    // The refused routine is destroyed without having run, and the empty handle reads as not
    // running.
    if (retired_ || !Object()->IsActiveInHierarchy()) return {};
    return Engine::Get().Routines().Start(this, std::move(routine), &routines_);
}

void SceneComponent::StopAllRoutines() {
    routines_.StopAll();
}

RoutineHandle SceneComponent::CallAfter(double seconds, std::function<void()> call) {
    return Engine::Get().Routines().Start(this, Delayed(seconds, std::move(call)), &calls_);
}

RoutineHandle SceneComponent::CallEvery(double firstAfter, double period, std::function<void()> call) {
    return Engine::Get().Routines().Start(
        this, Repeated(metaObject()->className(), firstAfter, period, std::move(call)), &calls_);
}

void SceneComponent::CancelCalls() {
    calls_.StopAll();
}

void SceneComponent::DestroyComponent() {
    // IsDoomed holds at once, though the component stays until the frame ends.
    doomed_ = true;
    Engine::Get().DestroyAtEndOfFrame(this);
}

void SceneComponent::classBegin() {
    Engine::Get().Components().Register(*this);
}

void SceneComponent::componentComplete() {
    complete_ = true;
    if (!Object()) qmlWarning(this) << "A component must be declared directly inside a SceneObject";
}
