#pragma once

#include "platform/engine/Engine.h"

// Queues a service's callback, so that it reaches the game at the one point of the frame that expects it.
inline void AtServicePoint(std::function<void()> callback) {
    Engine::Get().Dispatcher().Enqueue(std::move(callback));
}
