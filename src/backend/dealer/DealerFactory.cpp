/*
 * Decides by the lobby whether a room is served, and builds a Table for a room whose kind is
 * found.
 */
#include "backend/dealer/DealerFactory.h"

#include "backend/dealer/Table.h"

namespace backend {

bool DealerFactory::Serves(const QString& lobby) const {
    return TableKind::IsTableLobby(lobby);
}

std::unique_ptr<RoomPlugin> DealerFactory::Create(RoomHost& room) {
    const auto kind = TableKind::Of(room, store_);
    return kind ? std::make_unique<Table>(room, runtime_, store_, options_, *kind) : nullptr;
}

}  // namespace backend
