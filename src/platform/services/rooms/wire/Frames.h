/*
 * Gives each message a struct for its body and gathers the structs into two variants, one for each
 * direction. The encoding functions turn a variant into JSON text, and the decoding ones give back
 * the variant with the matching alternative set. The order inside a variant matters: Frames.cpp
 * finds the op by position, so its tables must follow any change made here.
 */
#pragma once

// Every frame of the room protocol; docs/protocol.md describes them.

#include <QByteArray>
#include <optional>
#include <variant>

#include "platform/services/rooms/wire/RoomTypes.h"

namespace frames {

struct Hello {
    QString appId;
    QString gameVersion;
    QString token;
};
// Having no fields is what makes the encoder and decoder skip the body, so a field added to such a
// struct also calls for a description in Frames.cpp.
struct Pong {};
struct LogOut {};
struct ListRooms {
    TypedLobby lobby;
};
enum class JoinMode { Join, Create, JoinOrCreate };
// One frame serves all three modes, so the lobby and options are part of it even for a plain Join.
struct Join {
    JoinMode mode = JoinMode::Join;
    QString room;
    TypedLobby lobby;
    RoomOptions options;
    RoomProperties player;
};
struct JoinRandom {
    RandomJoin match;
    RoomProperties player;
};
struct Leave {
    bool becomeInactive = false;
};
// Holds only what changes. Under MergeProperties, a key with a null value is removed and keys not
// mentioned stay.
struct SetPlayer {
    RoomProperties changes;
    bool webForward = false;
};
struct SetRoom {
    RoomProperties changes;
};
// Goes to the others by default, while a Call goes to all.
struct Raise {
    std::uint8_t code = 0;
    RoomValue content;
    Receivers receivers = Receivers::Others;
};
struct Call {
    QString method;
    std::vector<RoomValue> arguments;
    Receivers receivers = Receivers::All;
};
struct WebRpc {
    QString method;
    WebRpcParams params;
};

using FromClient =
    std::variant<Hello, Pong, LogOut, ListRooms, Join, JoinRandom, Leave, SetPlayer, SetRoom, Raise, Call, WebRpc>;

struct Welcome {};
struct Ping {};
struct Bound {
    QString userId;
    QString token;
};
struct Unbound {
    QString message;
};
struct Error {
    RoomError error;
};
struct RoomList {
    QStringList rooms;
};
// Both actor numbers start at -1, which is neither a player, numbered from 1, nor the server,
// which is 0.
struct Joined {
    QString room;
    QString lobby;
    bool created = false;
    int actor = kNoActor;
    int master = kNoActor;
    int maxPlayers = 0;
    RoomProperties properties;
    std::vector<RoomPlayer> players;
};
struct JoinFailed {
    RoomError error;
};
struct Left {};
struct PlayerJoined {
    RoomPlayer player;
};
struct PlayerLeft {
    int actor = kNoActor;
    bool inactive = false;
};
struct MasterChanged {
    int actor = kNoActor;
};
struct PlayerChanged {
    int actor = kNoActor;
    RoomProperties changes;
};
struct RoomChanged {
    RoomProperties changes;
};
// Without a sender set, the event counts as the server's.
struct Event {
    std::uint8_t code = 0;
    RoomValue content;
    int sender = kServerActor;
};
struct Called {
    QString method;
    std::vector<RoomValue> arguments;
    int sender = kServerActor;
};
struct Answer {
    QString method;
    QString text;
};
struct Push {
    PushMessage message;
};

using FromServer = std::variant<Welcome, Ping, Bound, Unbound, Error, RoomList, Joined, JoinFailed, Left, PlayerJoined,
                                PlayerLeft, MasterChanged, PlayerChanged, RoomChanged, Event, Called, Answer, Push>;

QByteArray EncodeFromClient(const FromClient& frame);
QByteArray EncodeFromServer(const FromServer& frame);

// Nothing for a text that is not such a frame.
std::optional<FromClient> DecodeFromClient(const QByteArray& text);
// The two directions have no op in common, so a client's frame such as "join" gives nothing here.
std::optional<FromServer> DecodeFromServer(const QByteArray& text);

}  // namespace frames
