#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "backend/rooms/Room.h"
#include "backend/runtime/Random.h"

namespace backend {

// Owns the rooms. Public rooms with a free place are also kept by lobby, so that matching never looks at a full one.
class RoomDirectory {
public:
    using Test = std::function<bool(const Room&)>;

    explicit RoomDirectory(Random& random) : random_(random) {}

    Room& Add(std::unique_ptr<Room> room);
    // After every coming and going. An empty room is destroyed.
    void Update(Room& room);

    void Clear();

    Room* Find(const QString& name) const;
    Room* Match(const QString& gameVersion, const QString& lobby, MatchmakingMode mode, const Test& suits);
    QStringList OpenRooms(const QString& gameVersion, const QString& lobby) const;
    std::size_t Size() const { return rooms_.size(); }

private:
    // Game version and name: versions never meet.
    using LobbyKey = std::pair<QString, QString>;
    struct Lobby {
        std::map<std::uint64_t, Room*> open;  // oldest first
        std::uint64_t lastMatched = 0;
    };

    Random& random_;
    std::unordered_map<QString, std::unique_ptr<Room>> rooms_;
    std::map<LobbyKey, Lobby> lobbies_;
};

}  // namespace backend
