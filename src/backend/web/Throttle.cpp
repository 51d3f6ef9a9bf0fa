#include "backend/web/Throttle.h"

namespace backend {

void Throttle::Count(const QString& key) {
    ++attempts_[key];
    if (!reset_.Pending()) reset_ = scheduler_.After(std::chrono::minutes(1), [this] { attempts_.clear(); });
}

}  // namespace backend
