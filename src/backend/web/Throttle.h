#pragma once

#include <QHash>
#include <QString>

#include "backend/runtime/Scheduler.h"

namespace backend {

// Counts attempts by key, and forgets them all every minute.
class Throttle {
public:
    Throttle(Scheduler& scheduler, int attemptsPerMinute) : scheduler_(scheduler), limit_(attemptsPerMinute) {}

    bool IsExhausted(const QString& key) const { return attempts_.value(key) >= limit_; }
    void Count(const QString& key);
    void Forget(const QString& key) { attempts_.remove(key); }

private:
    Scheduler& scheduler_;
    int limit_;
    QHash<QString, int> attempts_;
    Timer reset_;
};

}  // namespace backend
