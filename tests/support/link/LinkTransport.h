#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "backend/runtime/Scheduler.h"
#include "platform/services/rooms/RoomTransport.h"

class Link;

// One client's line to a Link, whatever address it is opened with.
class LinkTransport final : public RoomTransport {
public:
    using Deliveries = std::deque<std::function<void()>>;

    LinkTransport(Link& link, QString address);
    ~LinkTransport() override;

    void Open(const QString& address, Receiver& receiver) override;
    void Send(const QByteArray& frame) override;
    void Flush() override {}
    void Close() override;

    // Breaks the connection, which both ends notice, and fails new ones until Restore.
    void Cut();
    void Restore() { cut_ = false; }
    // Loses everything on the present connection, and neither end is told, until the server gives it up.
    void Stall();
    // From now on everything takes this long each way, in order, as on a slow line.
    void Delay(backend::Millis each);

    // Called after each thing that the receiver is told.
    std::function<void()> afterDelivery;

private:
    class Pipe;

    Link& link_;
    std::weak_ptr<Deliveries> deliveries_;
    QString address_;
    bool cut_ = false;
    backend::Millis delay_{0};
    std::shared_ptr<Pipe> pipe_;
};
