/*
 * Keeps an Event for each name and posts to the one that matches; a name without observers is
 * ignored.
 */
#include "platform/engine/NotificationCenter.h"

NotificationCenter& NotificationCenter::Default() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::RemoveObserver(const QObject* observer, const QString& name) {
    if (const auto found = observers_.find(name); found != observers_.end()) found->second.Remove(observer);
}

void NotificationCenter::RemoveObserver(const QObject* observer) {
    for (auto& [name, event] : observers_) event.Remove(observer);
}

void NotificationCenter::Post(const QString& name, QObject* sender, std::any argument) const {
    if (const auto found = observers_.find(name); found != observers_.end()) {
        // Handlers may remove observers meanwhile: Event calls from a snapshot, and removal leaves
        // the map's entry in place.
        found->second(Notification{sender, std::move(argument)});
    }
}
