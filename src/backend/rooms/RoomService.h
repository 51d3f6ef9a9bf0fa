#pragma once

#include <unordered_map>

#include "backend/rooms/Limits.h"
#include "backend/rooms/RoomDirectory.h"
#include "backend/rooms/WebService.h"
#include "backend/runtime/Runtime.h"

namespace backend {

// Speaks the room protocol with every client: binds connections to users, matches them into rooms and relays their
// web RPCs. A user has at most one connection and one seat.
class RoomService final : public Presence {
public:
    RoomService(Runtime runtime, Limits limits, QString appId);
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    // Before the first connection. They come later than the service because they ask it about users.
    void Attach(WebService& web, RoomPluginFactory* plugin);
    // Ends every room and connection without a word to the plugins, whose owner may then go.
    void Shutdown();

    // After each of these the owner lets the scheduler run what is due. An id that has ended is ignored.
    ConnectionId Open(Peer& peer, Origin origin);
    void Receive(ConnectionId id, const QByteArray& text);
    void Closed(ConnectionId id);

    std::size_t ConnectionCount() const { return connections_.size(); }
    std::size_t RoomCount() const { return directory_.Size(); }

    bool IsOnline(const QString& userId) const override { return online_.contains(userId); }
    std::optional<QString> AddressOf(const QString& userId) const override;
    std::optional<Whereabouts> SeatOf(const QString& userId) const override;
    void Invite(const QString& userId, const RoomAddress& room) override;
    std::optional<RoomAddress> InvitationOf(const QString& userId) const override;
    bool Push(const QString& userId, const PushMessage& message) override;

private:
    struct Seat {
        bool IsConnected() const { return room->FindActor(actor)->connected; }

        Room* room = nullptr;
        int actor = kNoActor;
    };
    struct Invitation {
        RoomAddress room;
        Timer expiry;
    };

    // Connections
    Connection* Find(ConnectionId id);
    void Handle(Connection& connection, const frames::FromClient& frame);
    void Handle(Connection& connection, const frames::Hello& hello);
    void Handle(Connection&, const frames::Pong&) {}
    void Handle(Connection& connection, const frames::LogOut&) { LogOut(connection); }
    void Handle(Connection& connection, const frames::WebRpc& rpc);
    void ScheduleCheck(Connection& connection);
    void Check(Connection& connection);
    void Dismiss(Connection& connection, const RoomError& reason);
    // A call to the web server whose outcome goes back on this connection, if it is still there.
    WebCall CallFrom(const Connection& connection, const QString& method, WebRpcParams params);
    void Bind(Connection& connection, const QString& userId, const QString& token);
    void LogOut(Connection& connection);
    void Unbind(Connection& connection);

    // Rooms
    void Handle(Connection& connection, const frames::ListRooms& request);
    void Handle(Connection& connection, const frames::Join& request);
    void Handle(Connection& connection, const frames::JoinRandom& request);
    void Handle(Connection& connection, const frames::Leave& request);
    void Handle(Connection& connection, const frames::SetPlayer& write);
    template <class Traffic>
    void Handle(Connection& connection, const Traffic& traffic) {
        const Seat seat = RequireSeat(connection);
        seat.room->Receive(seat.actor, traffic);
    }
    std::optional<Seat> FindSeat(const QString& userId) const;
    std::optional<Seat> LiveSeat(const Connection& connection) const;
    Seat RequireSeat(const Connection& connection) const;
    void RequireFreeToJoin(const Connection& connection, const RoomProperties& player) const;
    void RequireAdmission(const Connection& connection, const RoomAddress& room, bool creating) const;
    bool ReturnToSeat(Connection& connection, const std::function<bool(const RoomAddress&)>& wanted,
                      const RoomProperties& player);
    Room* Match(const Connection& connection, const RandomJoin& match);
    std::unique_ptr<Room> Build(const Connection& connection, const frames::Join& request);
    void Enter(Connection& connection, Room& room, const RoomProperties& player);
    void Unseat(Room& room, int actor);

    Runtime runtime_;
    Limits limits_;
    QString appId_;
    WebService* web_ = nullptr;
    RoomPluginFactory* plugin_ = nullptr;

    ConnectionId lastConnection_ = 0;
    std::uint64_t lastRoom_ = 0;
    std::unordered_map<ConnectionId, Connection> connections_;
    std::unordered_map<QString, Connection*> online_;
    std::unordered_map<QString, Seat> seats_;
    std::unordered_map<QString, Invitation> invitations_;
    RoomDirectory directory_;
};

}  // namespace backend
