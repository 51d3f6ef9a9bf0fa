#pragma once

#include <cstdint>

#include "backend/rooms/RateLimiter.h"
#include "backend/runtime/OwnOrigin.h"
#include "platform/services/rooms/wire/Frames.h"

namespace backend {

using ConnectionId = std::uint64_t;

// The way to send to one client. Neither call may call back into the service.
class Peer {
public:
    virtual void Send(const QByteArray& frame) = 0;
    // Ends the connection after what was sent. The service has forgotten the peer by then.
    virtual void Close() = 0;

protected:
    ~Peer() = default;
};

struct Origin {
    QString address;  // the client's, without a port
    QByteArray host;  // ours, as the client named it
};

struct Connection {
    void Send(const QByteArray& frame) {
        sentSinceCheck = true;
        peer->Send(WithOwnOrigin(frame, origin.host));
    }
    void Send(const frames::FromServer& frame) { Send(frames::EncodeFromServer(frame)); }

    ConnectionId id = 0;
    Peer* peer = nullptr;
    Origin origin;

    bool greeted = false;
    QString gameVersion;
    QString userId;
    QString lastRoom;

    Millis lastHeard{0};
    bool sentSinceCheck = false;
    Timer check;
    RateLimiter frameRate;
    RateLimiter webRpcRate;
    int badFrames = 0;
};

}  // namespace backend
