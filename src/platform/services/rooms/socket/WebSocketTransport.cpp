/*
 * Runs one QWebSocket at a time and turns its signals into calls on the receiver. A single-shot
 * timer limits first the wait for a connection, then each silence after it. Open, Close and Fail
 * all go through Release, which drops timer, receiver and socket together, so an attempt reports
 * its end at most once.
 */
#include "platform/services/rooms/socket/WebSocketTransport.h"

#include <QWebSocket>

namespace {

constexpr quint64 kMaxFrameBytes = 4 << 20;

}  // namespace

WebSocketTransport::WebSocketTransport(SocketTimeouts timeouts) : timeouts_(timeouts) {
    watchdog_.setSingleShot(true);
    watchdog_.callOnTimeout([this] { Fail(QStringLiteral("The server does not answer")); });
}

WebSocketTransport::~WebSocketTransport() {
    Close();
}

void WebSocketTransport::Open(const QString& address, Receiver& receiver) {
    Close();
    receiver_ = &receiver;
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &owner_);
    socket_->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    socket_->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);

    QObject::connect(socket_, &QWebSocket::connected, &owner_, [this] {
        // The timer is restarted before the receiver is called, because the receiver may close the
        // transport from inside the call and the timer must then stay stopped.
        watchdog_.start(timeouts_.silence);
        receiver_->OnOpened();
    });
    QObject::connect(socket_, &QWebSocket::textMessageReceived, &owner_, [this](const QString& message) {
        watchdog_.start(timeouts_.silence);
        receiver_->OnFrame(message.toUtf8());
    });
    // An error and a disconnection can both follow one failure. The first to arrive cuts the
    // connections, so the second is not heard.
    const auto fail = [this] { Fail(socket_->errorString()); };
    QObject::connect(socket_, &QWebSocket::disconnected, &owner_, fail);
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &owner_, fail);

    watchdog_.start(timeouts_.connect);
    socket_->open(QUrl(address));
}

void WebSocketTransport::Send(const QByteArray& frame) {
    if (socket_) socket_->sendTextMessage(QString::fromUtf8(frame));
}

void WebSocketTransport::Flush() {
    if (socket_) socket_->flush();
}

void WebSocketTransport::Close() {
    QWebSocket* socket = Release();
    // Closing also sends what is still waiting.
    if (socket && socket->state() == QAbstractSocket::ConnectedState) socket->close();
}

void WebSocketTransport::Fail(const QString& reason) {
    // Kept aside because Release clears the member. The receiver is called last, so it may open a
    // new connection from OnClosed.
    Receiver* receiver = receiver_;
    // Without a farewell: a socket that is reporting its end still calls itself connected.
    Release();
    if (receiver) receiver->OnClosed(reason);
}

QWebSocket* WebSocketTransport::Release() {
    watchdog_.stop();
    receiver_ = nullptr;
    QWebSocket* socket = std::exchange(socket_, nullptr);
    if (!socket) return nullptr;
    socket->disconnect(&owner_);
    // Deleted later, since this can run inside one of the socket's own signals.
    socket->deleteLater();
    return socket;
}
