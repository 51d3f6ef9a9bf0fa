/*
 * Turns frames into JSON objects and back. The fields of a body become keys of the object, and an
 * extra key, "op", names the alternative that the variant holds. Encode picks the op by the
 * variant's index, and Decode goes the other way, from the op's position to the alternative to
 * build. A new frame therefore needs its place in the variant, its op at the same place in the
 * table and, if it has fields, a description here.
 */
#include "platform/services/rooms/wire/Frames.h"

#include <algorithm>
#include <array>
#include <boost/mp11/algorithm.hpp>

#include "platform/json/Json.h"

// Boost.Describe knows only the members listed here, so a new field of a struct has to be added to
// its list as well.
BOOST_DESCRIBE_STRUCT(TypedLobby, (), (name, kind))
BOOST_DESCRIBE_STRUCT(RoomOptions, (), (maxPlayers, playerTtlMs, plugins, properties, lobbyProperties))
BOOST_DESCRIBE_STRUCT(RandomJoin, (), (lobby, sqlFilter, expectedMaxPlayers, mode, expectedProperties))
BOOST_DESCRIBE_STRUCT(RoomPlayer, (), (actor, properties, inactive))
BOOST_DESCRIBE_STRUCT(PushMessage, (), (title, body, additionalData))
BOOST_DESCRIBE_STRUCT(RoomError, (), (code, message))

namespace frames {

BOOST_DESCRIBE_STRUCT(Hello, (), (appId, gameVersion, token))
BOOST_DESCRIBE_STRUCT(ListRooms, (), (lobby))
BOOST_DESCRIBE_STRUCT(Join, (), (mode, room, lobby, options, player))
BOOST_DESCRIBE_STRUCT(JoinRandom, (), (match, player))
BOOST_DESCRIBE_STRUCT(Leave, (), (becomeInactive))
BOOST_DESCRIBE_STRUCT(SetPlayer, (), (changes, webForward))
BOOST_DESCRIBE_STRUCT(SetRoom, (), (changes))
BOOST_DESCRIBE_STRUCT(Raise, (), (code, content, receivers))
BOOST_DESCRIBE_STRUCT(Call, (), (method, arguments, receivers))
BOOST_DESCRIBE_STRUCT(WebRpc, (), (method, params))

BOOST_DESCRIBE_STRUCT(Bound, (), (userId, token))
BOOST_DESCRIBE_STRUCT(Unbound, (), (message))
BOOST_DESCRIBE_STRUCT(Error, (), (error))
BOOST_DESCRIBE_STRUCT(RoomList, (), (rooms))
BOOST_DESCRIBE_STRUCT(Joined, (), (room, lobby, created, actor, master, maxPlayers, properties, players))
BOOST_DESCRIBE_STRUCT(JoinFailed, (), (error))
BOOST_DESCRIBE_STRUCT(PlayerJoined, (), (player))
BOOST_DESCRIBE_STRUCT(PlayerLeft, (), (actor, inactive))
BOOST_DESCRIBE_STRUCT(MasterChanged, (), (actor))
BOOST_DESCRIBE_STRUCT(PlayerChanged, (), (actor, changes))
BOOST_DESCRIBE_STRUCT(RoomChanged, (), (changes))
BOOST_DESCRIBE_STRUCT(Event, (), (code, content, sender))
BOOST_DESCRIBE_STRUCT(Called, (), (method, arguments, sender))
BOOST_DESCRIBE_STRUCT(Answer, (), (method, text))
BOOST_DESCRIBE_STRUCT(Push, (), (message))

namespace {

// The "op" of each alternative, in the variant's order.
template <class Frame>
using Ops = std::array<const char*, std::variant_size_v<Frame>>;

// Join is alternative 4 of FromClient, and "join" is entry 4 here. A missing or surplus op does
// not compile, but two that are swapped do, and frames would then go out under each other's names.
constexpr Ops<FromClient> kClientOps = std::to_array({"hello", "pong", "logOut", "listRooms", "join", "joinRandom",
                                                      "leave", "setPlayer", "setRoom", "raise", "call", "webRpc"});
constexpr Ops<FromServer> kServerOps = std::to_array(
    {"welcome", "ping", "bound", "unbound", "error", "roomList", "joined", "joinFailed", "left", "playerJoined",
     "playerLeft", "masterChanged", "playerChanged", "roomChanged", "event", "called", "answer", "push"});

template <class Frame>
QByteArray Encode(const Frame& frame, const Ops<Frame>& ops) {
    JsonValue json;
    std::visit(
        [&]<class Body>(const Body& body) {
            // A body without fields, such as Pong, has no description to convert, so "op" is the
            // only key added for it.
            if constexpr (!std::is_empty_v<Body>) json = Json::ToValue(body);
        },
        frame);
    // This has to follow the visit, whose assignment replaces the whole value and would wipe out
    // an op added earlier.
    json.Add(QStringLiteral("op"), ops[frame.index()]);
    return json.SerializeUtf8();
}

// The try block spans the whole function, so a JsonError from parsing, from the op or from any
// field gives nothing instead of reaching the caller. Other exceptions pass through.
template <class Frame>
std::optional<Frame> Decode(const QByteArray& text, const Ops<Frame>& ops) try {
    const JsonValue json = JsonValue::ParseUtf8(text);
    const QString name = json["op"].ToString();
    const auto op = std::ranges::find_if(ops, [&](const char* known) { return name == QLatin1StringView(known); });
    if (op == ops.end()) return std::nullopt;

    // Starts out holding the first alternative, so that there is a variant for emplace to work on.
    std::optional<Frame> frame(std::in_place);
    // Makes a compile-time index out of the position found at run time: "raise" is at 9, so a
    // Raise is built and filled. The position must be below the variant's size, which the check
    // against the end of the table ensures.
    boost::mp11::mp_with_index<std::variant_size_v<Frame>>(op - ops.begin(), [&](auto index) {
        [[maybe_unused]] auto& body = frame->template emplace<index>();
        if constexpr (!std::is_empty_v<std::variant_alternative_t<index, Frame>>) Json::ReadInto(json, body);
    });
    return frame;
} catch (const JsonError&) {
    return std::nullopt;
}

}  // namespace

QByteArray EncodeFromClient(const FromClient& frame) {
    return Encode(frame, kClientOps);
}

QByteArray EncodeFromServer(const FromServer& frame) {
    return Encode(frame, kServerOps);
}

// The frame type has to be named, as it cannot be deduced from the table, whose type carries only
// a size.
std::optional<FromClient> DecodeFromClient(const QByteArray& text) {
    return Decode<FromClient>(text, kClientOps);
}

std::optional<FromServer> DecodeFromServer(const QByteArray& text) {
    return Decode<FromServer>(text, kServerOps);
}

}  // namespace frames
