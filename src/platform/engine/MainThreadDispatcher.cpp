/*
 * Collects work under a lock and runs it in the order of arrival when RunQueued is called.
 */
#include "platform/engine/MainThreadDispatcher.h"

#include "platform/engine/Engine.h"

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    // std::function needs a callable that can be copied, hence the shared pointer.
    Enqueue([this, held = std::make_shared<Routine>(std::move(routine))] {
        Engine::Get().Routines().Start(this, std::move(*held));
    });
}

void MainThreadDispatcher::RunQueued() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex_);
        // Work runs outside the lock, so it may enqueue more, which waits for the next call.
        batch.swap(queue_);
    }
    for (const auto& work : batch) Guarded("MainThreadDispatcher", work);
}
