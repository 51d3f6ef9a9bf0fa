#pragma once

#include "backend/dealer/DealerOptions.h"
#include "backend/dealer/Seats.h"
#include "backend/dealer/TableKind.h"
#include "backend/runtime/Runtime.h"
#include "platform/json/Json.h"

namespace backend {

// What the pieces of one table share.
struct TableContext {
    RoomHost& room;
    Runtime& runtime;
    Store& store;
    const DealerOptions& options;
    const TableKind kind;
    // Called when the table's own work has thrown, so that it is never left without a next step.
    const std::function<void()> onFault;
    Seats seats;

    template <class Payload>
    void Send(const Audience& audience, std::uint8_t code, const Payload& payload) const {
        if (!audience.empty()) room.Send(audience, RaisedEvent{code, Json::Write(payload)});
    }
    template <class Payload>
    void Send(const Seat& seat, std::uint8_t code, const Payload& payload) const {
        Send(Audience{seat.actor}, code, payload);
    }

    [[nodiscard]] Timer After(Millis delay, std::function<void()> action) const;
    void Guard(const std::function<void()>& action) const;

    // Refuses a request that names another user than its sender.
    bool IsSender(const Seat& seat, const QString& userId) const;

    // The chips that a seat could still stake, and its hammers.
    Funds FundsOf(const Seat& seat) const;
};

}  // namespace backend
