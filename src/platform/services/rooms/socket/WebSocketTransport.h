#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/services/rooms/RoomTransport.h"

class QWebSocket;

// The room connection over ws:// or wss://. Needs a running Qt event loop.
class WebSocketTransport final : public RoomTransport {
public:
    WebSocketTransport();
    ~WebSocketTransport() override;

    void Open(const QString& address, Receiver& receiver) override;
    void Send(const QByteArray& frame) override;
    void Flush() override;
    void Close() override;

private:
    void Fail(const QString& reason);

    // The parent of the sockets, of which a closed one lives on until the event loop is reached.
    QObject owner_;
    QPointer<QWebSocket> socket_;
    Receiver* receiver_ = nullptr;
    QTimer watchdog_;
};
