#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "platform/services/rooms/RoomTransport.h"

class QWebSocket;

struct SocketTimeouts {
    // Shorter than the screens' retry period, so that each retry finds the last attempt over.
    std::chrono::seconds connect{8};
    // A live server sends something every few seconds.
    std::chrono::seconds silence{15};
};

// The room connection over ws:// or wss://. Needs a running Qt event loop.
class WebSocketTransport final : public RoomTransport {
public:
    explicit WebSocketTransport(SocketTimeouts timeouts = {});
    ~WebSocketTransport() override;

    void Open(const QString& address, Receiver& receiver) override;
    void Send(const QByteArray& frame) override;
    void Flush() override;
    void Close() override;

private:
    void Fail(const QString& reason);
    // Lets go of the socket, if there is one, and returns it.
    QWebSocket* Release();

    SocketTimeouts timeouts_;
    // The parent of the sockets, of which a closed one lives on until the event loop is reached.
    QObject owner_;
    QPointer<QWebSocket> socket_;
    Receiver* receiver_ = nullptr;
    QTimer watchdog_;
};
