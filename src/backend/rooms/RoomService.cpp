/*
 * Turns the frames of many clients into calls on rooms and on the web service, and tracks who is
 * logged in on which connection. Open registers a peer; Receive meters and decodes each text, runs
 * the matching Handle and turns a Refusal into a reply or a dismissal; Closed undoes the rest.
 * Bind ties a user to one connection at a time through online_, and losing that tie drops the
 * user's seat in its room. Attach must come before the first hello, whose handling uses web_.
 */
#include "backend/rooms/RoomService.h"

#include <QRegularExpression>

#include "backend/rooms/Refusal.h"
#include "backend/runtime/Guarded.h"

namespace backend {
namespace {

constexpr double kBytesPerFrameCost = 512;
constexpr Millis kInvitationLifetime{120'000};

// The client's own word, and it is written into frames as it stands.
QByteArray PlainHost(const QByteArray& host) {
    // The whole value must match, so "localhost:8080" is kept, while an empty host or one with a
    // quote or a line break becomes "localhost".
    static const QRegularExpression plain(R"(\A[\w.:\[\]-]{1,255}\z)");
    return plain.match(QString::fromLatin1(host)).hasMatch() ? host : QByteArrayLiteral("localhost");
}

bool IsJoin(const frames::FromClient& frame) {
    return std::holds_alternative<frames::Join>(frame) || std::holds_alternative<frames::JoinRandom>(frame);
}

}  // namespace

RoomService::RoomService(Runtime runtime, Limits limits, QString appId)
    : runtime_(runtime), limits_(limits), appId_(std::move(appId)), directory_(runtime.random) {}

void RoomService::Attach(WebService& web, RoomPluginFactory* plugin) {
    web_ = &web;
    plugin_ = plugin;
}

void RoomService::Shutdown() {
    // Seats refer to rooms and rooms point to connections, so they go in that order. The
    // connections are moved out before they are closed, so a later Closed for one of them finds
    // nothing to undo.
    seats_.clear();
    directory_.Clear();
    online_.clear();
    for (auto& [id, connection] : std::exchange(connections_, {})) connection.peer->Close();
}

ConnectionId RoomService::Open(Peer& peer, Origin origin) {
    const ConnectionId id = ++lastConnection_;
    Connection& connection = connections_[id];
    connection.id = id;
    connection.peer = &peer;
    connection.origin = {std::move(origin.address), PlainHost(origin.host)};
    connection.lastHeard = runtime_.scheduler.Now();
    ScheduleCheck(connection);
    // The connection is registered first so that it can be sent the reason: with a limit of 20000,
    // the 20001st is told and dismissed at once. The id returned then names nothing, which Find
    // and Closed accept.
    if (connections_.size() > limits_.connections) Dismiss(connection, {RoomErrorCode::ServerFull, kServerFull});
    return id;
}

Connection* RoomService::Find(ConnectionId id) {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : &found->second;
}

void RoomService::Closed(ConnectionId id) {
    if (Connection* connection = Find(id)) {
        // The room must let go of its pointer before the connection is destroyed. An unknown id is
        // ignored, so a second Closed does no harm.
        Unbind(*connection);
        connections_.erase(id);
    }
}

void RoomService::Dismiss(Connection& connection, const RoomError& reason) {
    connection.Send(frames::Error{reason});
    // Copied out because Closed destroys the connection. Callers must not touch their reference
    // after Dismiss.
    Peer* peer = connection.peer;
    Closed(connection.id);
    peer->Close();
}

void RoomService::ScheduleCheck(Connection& connection) {
    // Taking the shorter wait makes the drop punctual. With 5 s and 15 s, a client that connects
    // at 0 and is last heard at 2 s is checked at 5, 10 and 15 s, and then at 17 s, when its
    // silence reaches the limit.
    const Millis untilDrop = connection.lastHeard + limits_.dropAfter - runtime_.scheduler.Now();
    connection.check =
        runtime_.scheduler.After(std::min(limits_.pingAfter, untilDrop), [&, this] { Check(connection); });
}

void RoomService::Check(Connection& connection) {
    const Millis silence = runtime_.scheduler.Now() - connection.lastHeard;
    if (silence >= limits_.dropAfter) return Dismiss(connection, {RoomErrorCode::Unreachable, "Silent for too long"});

    // Each side must hear from the other, but traffic does as well as a ping.
    static const QByteArray ping = frames::EncodeFromServer(frames::Ping{});
    if (silence >= limits_.pingAfter || !connection.sentSinceCheck) connection.Send(ping);
    // Cleared after the ping, because Send sets the flag; a ping thus counts for the interval that
    // has ended, not for the next one.
    connection.sentSinceCheck = false;
    ScheduleCheck(connection);
}

void RoomService::Receive(ConnectionId id, const QByteArray& text) {
    Connection* connection = Find(id);
    if (!connection) return;
    // Any text counts as a sign of life, even one that is then refused.
    connection->lastHeard = runtime_.scheduler.Now();
    if (std::cmp_greater(text.size(), limits_.frameBytes)) {
        return Dismiss(*connection, {RoomErrorCode::TooLarge, "The frame is too large"});
    }
    // The division is in floating point: a text of 1024 bytes costs 3, and one of 256 costs 1.5.
    // Size and rate are checked before decoding, so excess frames cost little work.
    if (!connection->frameRate.Admit(limits_.frames, connection->lastHeard, 1 + text.size() / kBytesPerFrameCost)) {
        return Dismiss(*connection, {RoomErrorCode::NotAllowed, "Too many frames"});
    }

    const std::optional<frames::FromClient> frame = frames::DecodeFromClient(text);
    std::optional<RoomError> error;
    try {
        Require(frame.has_value(), RoomErrorCode::BadFrame, "The frame cannot be read");
        // On a false result the client gets only a general fault, not the cause.
        if (!Guarded("a frame's handling", [&] { Handle(*connection, *frame); })) {
            error = RoomError{RoomErrorCode::ServerFault, "The server could not do that"};
        }
    } catch (const Refusal& refusal) {
        error = refusal;
    }
    if (!error) return;

    // Before the greeting any error ends the connection. Afterwards only unreadable or misplaced
    // frames are counted, and with a limit of 10 the eleventh ends it.
    if (!connection->greeted ||
        (error->code == RoomErrorCode::BadFrame && ++connection->badFrames > limits_.badFrames)) {
        Dismiss(*connection, *error);
    } else if (frame && IsJoin(*frame)) {
        connection->Send(frames::JoinFailed{*error});
    } else {
        connection->Send(frames::Error{*error});
    }
}

void RoomService::Handle(Connection& connection, const frames::FromClient& frame) {
    // The two sides must differ: a hello is accepted only before the greeting, and everything else
    // only after it.
    Require(connection.greeted != std::holds_alternative<frames::Hello>(frame), RoomErrorCode::BadFrame,
            "A connection starts with one hello");
    std::visit([&](const auto& body) { Handle(connection, body); }, frame);
}

void RoomService::Handle(Connection& connection, const frames::Hello& hello) {
    Require(hello.appId == appId_, RoomErrorCode::UnknownApplication, "Unknown application id");
    RequireShortName(hello.gameVersion);
    connection.gameVersion = hello.gameVersion;
    if (!hello.token.isEmpty()) {
        // A token that no longer works is not an error: the client is told that it is unbound and
        // still gets its Welcome.
        if (const std::optional<QString> userId = web_->Resume(hello.token)) {
            Bind(connection, *userId, hello.token);
        } else {
            connection.Send(frames::Unbound{"The login has ended"});
        }
    }
    // Set only once the checks have passed, since Receive dismisses a connection whose hello was
    // refused while this is false.
    connection.greeted = true;
    connection.Send(frames::Welcome{});
    // A client that resumes a login has been greeted before.
    if (!hello.token.isEmpty()) return;
    for (const QString& method : web_->Greetings(connection.gameVersion)) {
        web_->HandleWebRpc(CallFrom(connection, method, {}));
    }
}

void RoomService::Handle(Connection& connection, const frames::WebRpc& rpc) {
    Require(connection.webRpcRate.Admit(limits_.webRpcs, runtime_.scheduler.Now()), RoomErrorCode::NotAllowed,
            "Too many requests");
    RequireShortName(rpc.method);
    const QString named = rpc.params.value(QStringLiteral("UserId"), connection.userId);
    // A request without a UserId counts as the connection's own. Before login there is no user to
    // compare with, so the name is not checked here.
    Require(connection.userId.isEmpty() || named == connection.userId, RoomErrorCode::NotAllowed,
            "The request names another user");

    web_->HandleWebRpc(CallFrom(connection, rpc.method, rpc.params));
}

WebCall RoomService::CallFrom(const Connection& connection, const QString& method, WebRpcParams params) {
    WebCall call{method, std::move(params), connection.userId, connection.origin.address, connection.origin.host};
    // The callbacks keep the id rather than the connection, because an answer may come after the
    // client has gone; it is then dropped.
    const ConnectionId id = connection.id;
    call.Answer = [this, id, method](const QString& text) {
        if (Connection* caller = Find(id)) caller->Send(frames::Answer{method, text});
    };
    call.Refuse = [this, id](const QString& reason) {
        if (Connection* caller = Find(id)) caller->Send(frames::Error{{RoomErrorCode::NotAllowed, reason}});
    };
    call.Bind = [this, id](const QString& userId, const QString& token) {
        if (Connection* caller = Find(id)) Bind(*caller, userId, token);
    };
    return call;
}

void RoomService::Bind(Connection& connection, const QString& userId, const QString& token) {
    // For the same user this only confirms the login with the token. Otherwise the older
    // connection must be unbound before online_ is set, because Unbind erases the entry by user id
    // and would remove the new one.
    if (connection.userId != userId) {
        LogOut(connection);
        if (const auto found = online_.find(userId); found != online_.end()) {
            Connection& older = *found->second;
            const RoomError replaced{RoomErrorCode::NotLoggedIn, "A newer connection has taken over the login"};
            older.Send(frames::Unbound{replaced.message});
            // An older connection with a live seat is closed, and its seat is dropped as if the
            // connection were lost. One without a seat stays open, logged out.
            if (LiveSeat(older)) {
                Dismiss(older, replaced);
            } else {
                Unbind(older);
            }
        }
        connection.userId = userId;
        online_[userId] = &connection;
    }
    connection.Send(frames::Bound{userId, token});
}

void RoomService::LogOut(Connection& connection) {
    // Logging out gives the seat up through Unseat; Unbind alone would treat it as a lost
    // connection, after which it may be kept.
    if (const std::optional<Seat> seat = LiveSeat(connection)) Unseat(*seat->room, seat->actor);
    Unbind(connection);
}

void RoomService::Unbind(Connection& connection) {
    const std::optional<Seat> seat = LiveSeat(connection);
    // The user goes offline before the drop, so a plugin that calls Push for this user from OnDrop
    // gets false.
    online_.erase(std::exchange(connection.userId, {}));
    if (seat) seat->room->Drop(seat->actor);
}

std::optional<QString> RoomService::AddressOf(const QString& userId) const {
    const auto found = online_.find(userId);
    if (found == online_.end()) return std::nullopt;
    return found->second->origin.address;
}

std::optional<Whereabouts> RoomService::SeatOf(const QString& userId) const {
    // Looked up by seat rather than in online_, so a user who is away but whose place is kept is
    // found too.
    const std::optional<Seat> seat = FindSeat(userId);
    if (!seat) return std::nullopt;
    return Whereabouts{seat->room->Address(), seat->IsConnected()};
}

void RoomService::Invite(const QString& userId, const RoomAddress& room) {
    // The timer is stored with the invitation, so a newer one replaces both and runs its own two
    // minutes. The callback copies the user id, as the reference may not last that long.
    invitations_[userId] = {room,
                            runtime_.scheduler.After(kInvitationLifetime, [=, this] { invitations_.erase(userId); })};
}

std::optional<RoomAddress> RoomService::InvitationOf(const QString& userId) const {
    const auto found = invitations_.find(userId);
    if (found == invitations_.end()) return std::nullopt;
    // The room may have closed, and its name have gone to another.
    const Room* room = directory_.Find(found->second.room.name);
    // The comparison covers name and lobby, so a new room with the old name in another lobby does
    // not count.
    if (!room || room->Address() != found->second.room) return std::nullopt;
    return room->Address();
}

bool RoomService::Push(const QString& userId, const PushMessage& message) {
    const auto found = online_.find(userId);
    if (found == online_.end()) return false;
    found->second->Send(frames::Push{message});
    // True means that the message was handed to the connection, not that the client has received
    // it.
    return true;
}

}  // namespace backend
