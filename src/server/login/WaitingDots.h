#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

// Shows the caption followed by one, two and three dots in turn, a second each, for ever. The caption is read afresh
// each time, so it must be a member of the component that runs this.
inline Routine ShowWithWaitingDots(Ref<Label> label, const QString* caption) {
    constexpr int kMaxDots = 3;
    for (int dots = 1;; dots = dots % kMaxDots + 1) {
        label->SetText(*caption + QString(dots, '.'));
        co_await Seconds(1);
    }
}
