#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Log.h"

// Makes a handler of a lambda or of one of the owner's member functions; either may leave out the arguments.
template <class... Args, class Owner, class Handler>
std::function<void(Args...)> BindHandler(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return BindHandler<Args...>(owner, std::bind_front(handler, owner));
    } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
        return handler;
    } else {
        return [handler](Args...) mutable { handler(); };
    }
}

// A list of handlers, called in the order of adding. A handler lasts no longer than its owner; handlers may come and
// go during a call, and one that throws does not keep the others from running.
template <class... Args>
class Event {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Remove(nullptr);
        listeners_.push_back(std::make_shared<Listener>(Listener{owner, BindHandler<Args...>(owner, handler)}));
    }

    void Remove(const QObject* owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner) listener->owner.clear();
        }
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    }

    void Clear() {
        for (const auto& listener : std::exchange(listeners_, {})) listener->owner.clear();
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (!listener->owner) continue;
            Guarded(listener->owner->metaObject()->className(), [&] { listener->handler(args...); });
        }
    }

private:
    struct Listener {
        QPointer<const QObject> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};
