#pragma once

#include <QString>
#include <any>
#include <map>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

struct Notification {
    Ref<QObject> sender;
    std::any argument;

    // Throws unless the argument is exactly a T.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(argument);
    }
    // Null unless the argument is exactly a T.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&argument);
    }
};

// Messages by name between components that do not know each other, delivered inside the post.
class NotificationCenter {
public:
    static NotificationCenter& Default();

    // An observer has one handler for a name: observing again replaces it.
    template <class Observer, class Handler>
    void AddObserver(Observer* observer, const QString& name, Handler handler) {
        RemoveObserver(observer, name);
        observers_[name].Add(observer, handler);
    }
    void RemoveObserver(const QObject* observer, const QString& name);
    void RemoveObserver(const QObject* observer);

    void Post(const QString& name, QObject* sender, std::any argument = {}) const;

private:
    std::map<QString, Event<const Notification&>> observers_;
};
