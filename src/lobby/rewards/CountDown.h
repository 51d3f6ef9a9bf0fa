#pragma once

#include <QTime>

#include "platform/engine/Clock.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

// Shows the time that is left as "02:05:09", without whole days, and ends when none is.
inline Routine CountDown(Ref<Label> label, double seconds) {
    const double end = Time().Now() + seconds;
    while (!Time().Reached(end)) {
        const int left = static_cast<int>(end - Time().Now() + Clock::kTolerance);
        label->SetText(QTime(0, 0).addSecs(left).toString("HH:mm:ss"));
        co_await NextFrame();
    }
}
