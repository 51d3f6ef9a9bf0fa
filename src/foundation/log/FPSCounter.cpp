/*
 * Times frames by the wall clock and writes the rate into a label twice a second. Each step
 * restarts a single-shot timer, so steps run in a row end in one timeout, and the time between two
 * timeouts is the length of a frame.
 */
#include "foundation/log/FPSCounter.h"

#include "platform/engine/Clock.h"

REGISTER_COMPONENT(FPSCounter)

void FPSCounter::OnCreate() {
    KeepFirstInstance(instance);
}

void FPSCounter::OnStart() {
    frameEnd_.setSingleShot(true);
    frameEnd_.callOnTimeout(this, &FPSCounter::TimeFrame);
    sinceLastFrame_.start();
    StartRoutine(KeepUpdating());
}

void FPSCounter::TimeFrame() {
    lastFrameSeconds_ = std::chrono::duration<double>(std::chrono::nanoseconds(sinceLastFrame_.nsecsElapsed())).count();
    sinceLastFrame_.start();
}

void FPSCounter::UpdateFrameRate() {
    // Until a frame has been timed the length is 0, and the nominal one stands in to avoid
    // dividing by it. A frame of 0.02 s shows as 50.
    const double seconds = lastFrameSeconds_ > 0 ? lastFrameSeconds_ : Clock::kFrameSeconds;
    Counter->SetText(QString::number(std::llrint(1 / seconds)));
}

Routine FPSCounter::KeepUpdating() {
    constexpr double kPeriodSeconds = 0.5;
    while (true) {
        UpdateFrameRate();
        co_await Seconds(kPeriodSeconds);
    }
}
