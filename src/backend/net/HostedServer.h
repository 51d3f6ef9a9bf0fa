#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "backend/core/ServerOptions.h"
#include "platform/services/rooms/wire/RoomTypes.h"

namespace backend {

struct HostOptions {
    // The speed of a clock that moves only by HostedServer::Advance.
    static constexpr double kSteppedClock = 0;

    // HOST:PORT. Port 0 takes any free one.
    QString listen = QStringLiteral("127.0.0.1:%1").arg(kDefaultServerPort);
    // The addresses of proxies whose X-Forwarded-For names the client.
    QStringList trustedProxies;
    // Above 1 the game runs faster than real time. How long a client may stay silent does not change.
    double clockSpeed = 1;
    ServerOptions server;
    // A game window hosts it. When that closes, every room client is told so before its connection ends, and can tell
    // it from a lost one.
    bool inGameWindow = false;
    // Runs on the disk's thread before each sync. By blocking or throwing, a test makes the disk slow or broken.
    std::function<void()> beforeSync;
    // The server stops by itself when its books fail, as they do when they can no longer be written or synced. This is
    // called on its thread once every client has been told and let go, or a few seconds after the failure whatever is
    // still attached then, with a line fit to show.
    std::function<void(const QString& reason)> onBooksFailed;
    // The constructor returns once the port is taken, and the books are opened on the server's thread meanwhile.
    bool openInBackground = false;
};

// Its text is one line, fit to show.
class StartError : public std::runtime_error {
public:
    explicit StartError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class PortInUse : public StartError {
public:
    using StartError::StartError;
};

// The whole server, WebSocket and HTTP on one port, on a thread of its own for as long as this object lives.
class HostedServer {
public:
    // Returns once it is listening, having created the data folder and opened the books if need be, unless they are
    // opened in the background. Throws StartError.
    explicit HostedServer(const HostOptions& options);
    ~HostedServer();

    // Returns once the books are open. Throws StartError when they could not be.
    void AwaitOpening() { opened_.get(); }

    // HOST:PORT, with the port that was taken.
    const QString& Address() const { return address_; }
    int Port() const { return port_; }

    // Moves a stepped clock, and returns when all that fell due has been done.
    void Advance(Millis time);

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::shared_future<void> opened_;
    QString address_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace backend
