#pragma once

#include <deque>

#include "platform/services/rooms/socket/WebSocketTransport.h"
#include "platform/services/rooms/wire/Frames.h"

// The real socket, for a game whose clock must not move while something is on its way.
class SteppedLine final : public RoomTransport, private RoomTransport::Receiver {
public:
    void Open(const QString& address, RoomTransport::Receiver& receiver) override;
    void Send(const QByteArray& frame) override;
    void Flush() override { socket_.Flush(); }
    void Close() override;

    // Sends a request that changes nothing. Once it is answered, the server has read all that was sent before it, and
    // all that the server had sent by then has arrived.
    void Probe();
    bool IsWaiting() const { return connecting_ || !roomLists_.empty() || answersDue_ > 0; }
    bool HasSentSinceProbe() const { return sentSinceProbe_; }

    // Breaks the connection, and fails each new attempt.
    void Unplug();
    void PlugIn() { unplugged_ = false; }

private:
    enum class Asker { Game, Probe };

    void OnOpened() override;
    void OnFrame(const QByteArray& frame) override;
    void OnClosed(const QString& reason) override;

    // However slow the machine, real time ends no connection.
    WebSocketTransport socket_{{.connect = std::chrono::hours(1), .silence = std::chrono::hours(1)}};
    RoomTransport::Receiver* game_ = nullptr;
    bool connecting_ = false;
    bool unplugged_ = false;
    bool loginEnded_ = false;
    bool sentSinceProbe_ = false;
    std::deque<Asker> roomLists_;
    // A login is answered out of turn, when its password has been hashed.
    int answersDue_ = 0;
};
