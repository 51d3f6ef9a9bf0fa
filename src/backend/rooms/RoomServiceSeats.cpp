/*
 * Seats logged-in users in rooms and takes them out again. A join checks login and player data,
 * then tries to take back a kept seat, and only after that looks for a room or builds one. The new
 * seat is made in Enter and removed in Unseat, which a room can also call back. Both change seats_
 * and the room together and then update directory_, which listing and matching read. Refusals
 * leave by exception, so checks stand before the changes they guard.
 */
#include <algorithm>

#include "backend/rooms/Refusal.h"
#include "backend/rooms/RoomService.h"
#include "backend/rooms/SqlFilter.h"

namespace backend {
namespace {

constexpr qsizetype kMaxLobbyProperties = 16;

void RequireLogin(const Connection& connection) {
    Require(!connection.userId.isEmpty(), RoomErrorCode::NotLoggedIn, "Log in first");
}

void RequirePluginConsent(const Room& room, const QString& userId) {
    if (const std::optional<QString> reason = room.RefusalOf(userId))
        throw Refusal{{RoomErrorCode::NotAllowed, *reason}};
}

// The version comes first: a room of another game version is reported as missing, never as full.
void RequirePlace(const Room& room, const Connection& connection) {
    Require(room.GameVersion() == connection.gameVersion, RoomErrorCode::NoSuchRoom, "No such room");
    Require(!room.IsFull(), RoomErrorCode::RoomFull, "The room is full");
    RequirePluginConsent(room, connection.userId);
}

bool HasAll(const RoomProperties& properties, const RoomProperties& expected) {
    return std::all_of(expected.keyValueBegin(), expected.keyValueEnd(),
                       [&](const auto& entry) { return properties.value(entry.first) == entry.second; });
}

}  // namespace

std::optional<RoomService::Seat> RoomService::FindSeat(const QString& userId) const {
    const auto found = seats_.find(userId);
    if (found == seats_.end()) return std::nullopt;
    return found->second;
}

std::optional<RoomService::Seat> RoomService::LiveSeat(const Connection& connection) const {
    const std::optional<Seat> seat = FindSeat(connection.userId);
    return seat && seat->IsConnected() ? seat : std::nullopt;
}

RoomService::Seat RoomService::RequireSeat(const Connection& connection) const {
    const std::optional<Seat> seat = LiveSeat(connection);
    Require(seat.has_value(), RoomErrorCode::NotAllowed, "Not in a room");
    return *seat;
}

// Asks for a live seat only. A user whose seat is merely kept may join, and ReturnToSeat or Enter
// then settles what becomes of it.
void RoomService::RequireFreeToJoin(const Connection& connection, const RoomProperties& player) const {
    RequireLogin(connection);
    Require(!LiveSeat(connection), RoomErrorCode::NotAllowed, "Already in a room");
    RequireBounded(player);
}

// Ordinary rooms pass at once. A private name on a public room is refused, and an invitation to
// exactly this room spares the question to the web server.
void RoomService::RequireAdmission(const Connection& connection, const RoomAddress& room, bool creating) const {
    if (!room.IsPrivate() && !room.HasPrivateName()) return;
    // A public room under such a name would keep the table's own players out.
    Require(room.IsPrivate() && (InvitationOf(connection.userId) == room ||
                                 web_->AdmitsToPrivateTable(connection.userId, room, creating)),
            RoomErrorCode::NotAllowed, "This table is private");
}

void RoomService::Handle(Connection& connection, const frames::ListRooms& request) {
    RequireLogin(connection);
    connection.Send(frames::RoomList{directory_.OpenRooms(connection.gameVersion, request.lobby.name)});
}

void RoomService::Handle(Connection& connection, const frames::Join& request) {
    RequireFreeToJoin(connection, request.player);
    // Create clears mayJoin, Join clears mayCreate, and any other mode sets both: enter the room
    // if it exists, else build it.
    const bool mayJoin = request.mode != frames::JoinMode::Create;
    const bool mayCreate = request.mode != frames::JoinMode::Join;
    const auto named = [&](const RoomAddress& room) { return room.name == request.room; };
    // The seat was never given up, so a returning player meets none of the checks below.
    if (mayJoin && ReturnToSeat(connection, named, request.player)) return;

    // Admission comes before any other objection. If a stranger's refusal showed whether the room is there, codes could
    // be tried here without the limit that looking them up has.
    Room* room = directory_.Find(request.room);
    // An existing room is judged by its own address, not by the lobby that the request names.
    RequireAdmission(connection, room ? room->Address() : RoomAddress{request.room, request.lobby.name},
                     !room && mayCreate);
    if (room) {
        Require(mayJoin, RoomErrorCode::RoomExists, "A room of that name exists");
        RequirePlace(*room, connection);
        return Enter(connection, *room, request.player);
    }
    Require(mayCreate, RoomErrorCode::NoSuchRoom, "No such room");
    Enter(connection, directory_.Add(Build(connection, request)), request.player);
}

std::unique_ptr<Room> RoomService::Build(const Connection& connection, const frames::Join& request) {
    const RoomAddress address{request.room.isEmpty() ? runtime_.random.Token() : request.room, request.lobby.name};
    const RoomOptions& options = request.options;
    RequireShortName(address.name);
    RequireShortName(address.lobby);
    RequireBounded(options.properties);
    Require(options.lobbyProperties.size() <= kMaxLobbyProperties, RoomErrorCode::TooLarge,
            "Too many lobby properties");
    // In a lobby without a plugin the client must name none. In a served one it may name none or
    // exactly that one, and the plugin is adopted either way.
    const bool served = plugin_ && plugin_->Serves(address.lobby);
    Require(options.plugins.isEmpty() || (served && options.plugins == QStringList{plugin_->Name()}),
            RoomErrorCode::NotAllowed, "No such plugin for this lobby");

    // The number is spent even if the plugin then refuses the room. The callback lets the room end
    // a seat by itself while seats_ stays in step.
    auto room = std::make_unique<Room>(Room::Setup{++lastRoom_, address, connection.gameVersion, options},
                                       runtime_.scheduler, [this](Room& from, int actor) { Unseat(from, actor); });
    Require(!served || room->Adopt(*plugin_), RoomErrorCode::NotAllowed, "No such table");
    RequirePluginConsent(*room, connection.userId);
    return room;
}

void RoomService::Handle(Connection& connection, const frames::JoinRandom& request) {
    RequireFreeToJoin(connection, request.player);
    const auto inLobby = [&](const RoomAddress& room) { return room.lobby == request.match.lobby.name; };
    if (ReturnToSeat(connection, inLobby, request.player)) return;

    Room* room = nullptr;
    // An invitation into this lobby outranks the match request, whose filter is then not even
    // parsed.
    if (const std::optional<RoomAddress> invited = InvitationOf(connection.userId); invited && inLobby(*invited)) {
        // Used up even if the room is full, or it would bar the player from the rest of the lobby.
        invitations_.erase(connection.userId);
        room = directory_.Find(invited->name);
        RequirePlace(*room, connection);
    } else {
        room = Match(connection, request.match);
    }
    Require(room != nullptr, RoomErrorCode::NoMatch, "No match found");
    Enter(connection, *room, request.player);
}

Room* RoomService::Match(const Connection& connection, const RandomJoin& match) {
    const std::optional<SqlFilter> filter = SqlFilter::Parse(match.sqlFilter);
    Require(filter.has_value(), RoomErrorCode::BadFrame, "The filter cannot be read");
    // An expected maximum of 0 accepts any size. Filter and expected properties are held against
    // LobbyProperties alone.
    const auto suits = [&](const Room& room) {
        if (match.expectedMaxPlayers != 0 && match.expectedMaxPlayers != room.MaxPlayers()) return false;
        const RoomProperties visible = room.LobbyProperties();
        return filter->Matches(visible) && HasAll(visible, match.expectedProperties) &&
               !room.RefusalOf(connection.userId);
    };
    // Who switches tables wants another one, where there is one.
    const auto suitsAndIsNew = [&](const Room& room) {
        return room.Address().name != connection.lastRoom && suits(room);
    };
    // Say A is lastRoom. If A and B both suit, the first pass can only yield B; if A alone suits,
    // the second pass yields it.
    Room* room = directory_.Match(connection.gameVersion, match.lobby.name, match.mode, suitsAndIsNew);
    return room ? room : directory_.Match(connection.gameVersion, match.lobby.name, match.mode, suits);
}

// The actor number and the entry in seats_ stay as they are. Both callers have already ruled out a
// live seat, so the one found here is disconnected.
bool RoomService::ReturnToSeat(Connection& connection, const std::function<bool(const RoomAddress&)>& wanted,
                               const RoomProperties& player) {
    const std::optional<Seat> seat = FindSeat(connection.userId);
    if (!seat || !wanted(seat->room->Address())) return false;
    seat->room->Return(seat->actor, connection, player);
    return true;
}

void RoomService::Enter(Connection& connection, Room& room, const RoomProperties& player) {
    const QString& userId = connection.userId;
    // By now a kept seat can only be in another room. It must go before the new entry overwrites
    // it, or that room would hold an actor whom seats_ no longer knows.
    if (const std::optional<Seat> kept = FindSeat(userId)) Unseat(*kept->room, kept->actor);
    if (InvitationOf(userId) == room.Address()) invitations_.erase(userId);

    const int actor = room.NewActorNumber();
    // Recorded before Join, so that a lookup of the user during it already finds the seat.
    seats_[userId] = {&room, actor};
    room.Join(actor, connection, player);
    directory_.Update(room);
}

void RoomService::Handle(Connection& connection, const frames::Leave& request) {
    // No answer outside a room: the client has had its "left" or "joinFailed", which crossed this request.
    const std::optional<Seat> seat = LiveSeat(connection);
    if (!seat) return;
    // This branch leaves the entry in seats_, so a later join can return to the seat; Unseat
    // erases it.
    if (request.becomeInactive && seat->room->KeepsLeavers()) {
        seat->room->Drop(seat->actor);
        connection.Send(frames::Left{});
    } else {
        Unseat(*seat->room, seat->actor);
    }
}

void RoomService::Unseat(Room& room, int actor) {
    // The room is what maps the actor number to a user, so the entry is erased before Leave, while
    // the actor can still be found.
    seats_.erase(room.FindActor(actor)->userId);
    room.Leave(actor);
    directory_.Update(room);
}

void RoomService::Handle(Connection& connection, const frames::SetPlayer& write) {
    const Seat seat = RequireSeat(connection);
    seat.room->Receive(seat.actor, write);
    if (write.webForward) web_->OnPropertiesForwarded(connection.userId, write.changes);
}

}  // namespace backend
