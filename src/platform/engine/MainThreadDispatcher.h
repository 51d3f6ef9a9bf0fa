#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/Routine.h"

// Takes work from any thread and runs it on the main thread, at the frame's service point.
class MainThreadDispatcher : public QObject {
public:
    void Enqueue(std::function<void()> work);
    void Enqueue(Routine routine);

    void RunQueued();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};
