/*
 * One static center, separate from NotificationCenter::Default(), holds the handlers of the whole
 * program, so a name raised here does not reach an observer of the same name there.
 */
#pragma once

#include "platform/engine/NotificationCenter.h"

// Named events without sender or argument, apart from the notifications.
class EventManager {
public:
    template <class Listener, class Handler>
    static void Listen(Listener* listener, const QString& name, Handler handler) {
        events_.AddObserver(listener, name, handler);
    }
    static void StopListening(const QObject* listener, const QString& name) { events_.RemoveObserver(listener, name); }
    static void Raise(const QString& name) { events_.Post(name, nullptr); }

private:
    static inline NotificationCenter events_;
};
