/*
 * Keeps rooms by name, which owns them, and a second index by game version and lobby, which only
 * points at those open to matching. Update moves a room in and out of that index according to its
 * members, and matching and listing trust the index without checking again.
 */
#include "backend/rooms/RoomDirectory.h"

#include <algorithm>

namespace backend {
namespace {

constexpr qsizetype kMaxListedRooms = 100;

}  // namespace

Room& RoomDirectory::Add(std::unique_ptr<Room> room) {
    const QString name = room->Address().name;
    // The name must be free: emplace keeps an existing room and would return that one.
    return *rooms_.emplace(name, std::move(room)).first->second;
}

void RoomDirectory::Update(Room& room) {
    const LobbyKey key{room.GameVersion(), room.Address().lobby};
    Lobby& lobby = lobbies_[key];
    if (room.IsEmpty() || room.IsFull() || room.Address().IsPrivate()) {
        lobby.open.erase(room.Serial());
    } else {
        lobby.open.emplace(room.Serial(), &room);
    }
    if (lobby.open.empty()) lobbies_.erase(key);
    // The lobby's pointer is gone by now, so none is left dangling. extract unlinks the entry
    // before the room dies, which matters because the name passed in lives inside the room. The
    // caller's reference is dead afterwards.
    if (room.IsEmpty()) rooms_.extract(room.Address().name);
}

void RoomDirectory::Clear() {
    lobbies_.clear();
    rooms_.clear();
}

Room* RoomDirectory::Find(const QString& name) const {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : found->second.get();
}

Room* RoomDirectory::Match(const QString& gameVersion, const QString& name, MatchmakingMode mode, const Test& suits) {
    const auto found = lobbies_.find({gameVersion, name});
    if (found == lobbies_.end()) return nullptr;
    auto& [open, lastMatched] = found->second;

    // The modes differ only in where the search starts.
    auto start = open.begin();
    // With rooms 3, 5 and 8 open and 5 matched last, the search runs 8, 3, 5. After 8 it starts at
    // the end, and the loop wraps to 3.
    if (mode == MatchmakingMode::SerialMatching) start = open.upper_bound(lastMatched);
    // The size is at least 1, since Update erases a lobby with no open rooms.
    if (mode == MatchmakingMode::RandomMatching) std::advance(start, random_.Below(static_cast<int>(open.size())));

    auto candidate = start;
    for (std::size_t left = open.size(); left > 0; --left, ++candidate) {
        if (candidate == open.end()) candidate = open.begin();
        if (!suits(*candidate->second)) continue;
        lastMatched = candidate->first;
        return candidate->second;
    }
    return nullptr;
}

QStringList RoomDirectory::OpenRooms(const QString& gameVersion, const QString& lobby) const {
    QStringList names;
    const auto found = lobbies_.find({gameVersion, lobby});
    if (found == lobbies_.end()) return names;
    for (const auto& [serial, room] : found->second.open) {
        if (names.size() == kMaxListedRooms) break;
        names.append(room->Address().name);
    }
    return names;
}

}  // namespace backend
