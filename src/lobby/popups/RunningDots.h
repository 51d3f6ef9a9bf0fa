#pragma once

#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

// Shows one full stop, then two, up to the most, and starts over, for ever.
inline Routine RunningDots(Ref<Label> label, int most, double secondsEach) {
    for (int dots = 1;; dots = dots % most + 1) {
        label->SetText(QString(dots, '.'));
        co_await Seconds(secondsEach);
    }
}
