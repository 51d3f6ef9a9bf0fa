#pragma once

#include "backend/dealer/DealerOptions.h"
#include "backend/rooms/RoomPlugin.h"
#include "backend/runtime/Runtime.h"

namespace backend {

class Store;

// Gives every table's room its dealer. It must outlive the rooms.
class DealerFactory final : public RoomPluginFactory {
public:
    DealerFactory(Runtime& runtime, Store& store, DealerOptions options = {})
        : runtime_(runtime), store_(store), options_(std::move(options)) {}

    // A change takes effect at the next hand of every table.
    DealerOptions& Options() { return options_; }

    QString Name() const override { return QStringLiteral("RoriviZoviZoraz"); }
    bool Serves(const QString& lobby) const override;
    std::unique_ptr<RoomPlugin> Create(RoomHost& room) override;

private:
    Runtime& runtime_;
    Store& store_;
    DealerOptions options_;
};

}  // namespace backend
