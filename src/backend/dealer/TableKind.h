#pragma once

#include <optional>

#include "backend/rooms/RoomPlugin.h"
#include "backend/store/Store.h"
#include "backend/store/TableLimits.h"
#include "foundation/records/GameType.h"

namespace backend {

// What is played in a room, for how much and with which money.
struct TableKind {
    GameType type = GameType::NORMAL_TABLE;  // VARIATION for the dealer's choice
    TableLimits limits;
    bool practice = false;
    bool isPrivate = false;

    static bool IsTableLobby(const QString& lobby);
    // None for a lobby or a private table that this server does not offer.
    static std::optional<TableKind> Of(const RoomHost& room, Store& store);
    // The same for a room that is open already.
    static std::optional<TableKind> At(const RoomAddress& room, Store& store);

    // Where a client cannot tell from the lobby's name what is played.
    bool AnnouncesVariation() const { return isPrivate ? type != GameType::NORMAL_TABLE : type == GameType::VARIATION; }
    QString RoomType() const { return isPrivate ? "Private" : "Open"; }
};

// As players read it in a history or an announcement.
QString NameOf(GameType type);

}  // namespace backend
