#pragma once

#include <QDebug>
#include <exception>

namespace backend {

// Runs an action so that its exception is logged and harms nobody else. Returns whether it ran to its end.
template <class Action>
bool Guarded(const char* what, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        qCritical("Exception in %s: %s", what, error.what());
        return false;
    }
}

}  // namespace backend
