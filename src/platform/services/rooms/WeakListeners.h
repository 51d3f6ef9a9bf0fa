#pragma once

#include <QDebug>
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

// Base of a listener that drops out of every list when it is destroyed.
class WeakListener {
public:
    WeakListener(const WeakListener&) = delete;
    WeakListener& operator=(const WeakListener&) = delete;

    std::weak_ptr<void> Lifetime() const { return lifetime_; }

protected:
    WeakListener() = default;
    virtual ~WeakListener() = default;

private:
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

// Listeners in the order of adding. They may come and go while they are being called.
template <class Listener>
class WeakListeners {
public:
    void Add(Listener& listener) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.lifetime.expired(); });
        if (!Contains(&listener)) entries_.push_back({&listener, listener.Lifetime()});
    }

    void Remove(Listener& listener) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.listener == &listener; });
    }

    bool Empty() const {
        return std::ranges::all_of(entries_, [](const Entry& entry) { return entry.lifetime.expired(); });
    }

    // An exception ends only the handler that threw it.
    template <class Handler, class... Arguments>
    void Call(Handler handler, const Arguments&... arguments) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (!Contains(entry.listener)) continue;
            try {
                (entry.listener->*handler)(arguments...);
            } catch (const std::exception& error) {
                qCritical() << "Exception in a room callback:" << error.what();
            }
        }
    }

private:
    struct Entry {
        Listener* listener;
        std::weak_ptr<void> lifetime;
    };

    bool Contains(const Listener* listener) const {
        return std::ranges::any_of(
            entries_, [&](const Entry& entry) { return entry.listener == listener && !entry.lifetime.expired(); });
    }

    std::vector<Entry> entries_;
};
