#include "platform/services/rooms/socket/WebSocketTransport.h"

#include <QWebSocket>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Shorter than the screens' retry period, so that each retry finds the last attempt over.
constexpr auto kConnectTimeout = 8s;
// A live server sends something every few seconds.
constexpr auto kSilenceTimeout = 15s;
constexpr quint64 kMaxFrameBytes = 4 << 20;

}  // namespace

WebSocketTransport::WebSocketTransport() {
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
        watchdog_.start(kSilenceTimeout);
        receiver_->OnOpened();
    });
    QObject::connect(socket_, &QWebSocket::textMessageReceived, &owner_, [this](const QString& message) {
        watchdog_.start(kSilenceTimeout);
        receiver_->OnFrame(message.toUtf8());
    });
    const auto fail = [this] { Fail(socket_->errorString()); };
    QObject::connect(socket_, &QWebSocket::disconnected, &owner_, fail);
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &owner_, fail);

    watchdog_.start(kConnectTimeout);
    socket_->open(QUrl(address));
}

void WebSocketTransport::Send(const QByteArray& frame) {
    if (socket_) socket_->sendTextMessage(QString::fromUtf8(frame));
}

void WebSocketTransport::Flush() {
    if (socket_) socket_->flush();
}

void WebSocketTransport::Close() {
    watchdog_.stop();
    receiver_ = nullptr;
    QWebSocket* socket = std::exchange(socket_, nullptr);
    if (!socket) return;
    socket->disconnect(&owner_);
    // Closing also sends what is still waiting.
    if (socket->state() == QAbstractSocket::ConnectedState) socket->close();
    socket->deleteLater();
}

void WebSocketTransport::Fail(const QString& reason) {
    Receiver* receiver = receiver_;
    Close();
    if (receiver) receiver->OnClosed(reason);
}
