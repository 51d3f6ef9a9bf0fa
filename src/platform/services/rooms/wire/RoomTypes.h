#pragma once

// The vocabulary that the room client and the room service share.

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/services/rooms/wire/RoomValue.h"

inline constexpr int kDefaultServerPort = 7355;

// Players are numbered from 1 in each room, so this number can only mean the server.
inline constexpr int kServerActor = 0;
inline constexpr int kNoActor = -1;

enum class Receivers { Others, All, MasterClient };

enum class LobbyKind { Default, Sql };

struct TypedLobby {
    QString name;
    LobbyKind kind = LobbyKind::Sql;
};

struct RoomOptions {
    int maxPlayers = 0;   // 0: no limit
    int playerTtlMs = 0;  // how long a player who is away keeps the place
    QStringList plugins;
    RoomProperties properties;
    QStringList lobbyProperties;  // the keys that a random join can match on
};

enum class MatchmakingMode { FillRoom, SerialMatching, RandomMatching };

struct RandomJoin {
    TypedLobby lobby;
    QString sqlFilter;           // comparisons such as "C0 = 1", joined by AND or OR
    int expectedMaxPlayers = 0;  // 0: any
    MatchmakingMode mode = MatchmakingMode::FillRoom;
    RoomProperties expectedProperties;
};

struct RoomPlayer {
    int actor = kNoActor;
    RoomProperties properties;
    bool inactive = false;  // away, with the place kept
};

struct RaisedEvent {
    std::uint8_t code = 0;
    RoomValue content;
    int sender = kServerActor;

    bool FromServer() const { return sender == kServerActor; }
};

struct RemoteCall {
    QString method;
    std::vector<RoomValue> arguments;
    int sender = kServerActor;
};

using WebRpcParams = QMap<QString, QString>;

struct WebRpcResponse {
    QString method;
    QString text;
};

struct PushMessage {
    QString title;
    QString body;
    QString additionalData;  // the text of a JSON object; empty for none
};

enum class RoomErrorCode {
    BadFrame = 1,
    NotAllowed = 2,
    NotLoggedIn = 3,
    NoMatch = 4,
    NoSuchRoom = 5,
    RoomExists = 6,
    RoomFull = 7,
    TooLarge = 8,
    ServerFull = 9,
    UnknownApplication = 10,
    Unreachable = 11,
    ServerFault = 12,
    HostClosed = 13,
};

struct RoomError {
    RoomErrorCode code = RoomErrorCode::NotAllowed;
    QString message;
};
