/*
 * Connects a scripted player through a WebSocket and turns Qt's event loop while it waits.
 */
#include "support/sockets/SocketClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "platform/services/rooms/socket/WebSocketTransport.h"

using namespace std::chrono_literals;

bool SpinUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(30s);
    // The condition may depend on something that posts no event.
    QTimer wake;
    // Without this timer, WaitForMoreEvents could sleep past the deadline, as the loop checks it
    // only between events.
    wake.start(5ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

SocketClient::SocketClient(const QString& address)
    : ScriptedClient(std::make_unique<WebSocketTransport>(), {.serverAddress = "ws://" + address}, SpinUntil) {}
