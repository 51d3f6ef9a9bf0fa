/*
 * Works out what is played in a room, at which limits and with which money. For a private table,
 * Of first passes the room's current game type to the store; it then goes through At, which sends
 * private rooms to the stored table and public ones to the parsed lobby name. Either path gives
 * nothing when the name, the limits or the owner cannot be resolved.
 */
#include "backend/dealer/TableKind.h"

#include "foundation/records/TableName.h"
#include "game/protocol/PublicLobby.h"
#include "game/protocol/VariationKeys.h"

namespace backend {
namespace {

std::optional<TableKind> PublicKind(const QString& name) {
    const auto lobby = PublicLobby::Parse(name);
    if (!lobby) return std::nullopt;
    const bool choosesBoot = lobby->kind == GameType::NORMAL_TABLE || lobby->kind == GameType::VARIATION;
    // Only these two types take their limits from the boot in the lobby's name; the others share
    // kFixedTable.
    const auto limits = choosesBoot ? PlayNowLimits(lobby->boot) : kFixedTable;
    if (!limits) return std::nullopt;
    return TableKind{lobby->kind, *limits, lobby->practice};
}

GameType PrivateType(const QString& key) {
    if (key == u"joker_table") return GameType::JOKER_TABLE;
    if (key == u"variation") return GameType::VARIATION;
    // An unknown key falls back to the normal table instead of failing.
    return VariationKeys::ToGameType(key).value_or(GameType::NORMAL_TABLE);
}

std::optional<TableKind> PrivateKind(const QString& number, Store& store) {
    const auto table = store.privateTables.FindByNumber(number);
    if (!table) return std::nullopt;
    const auto limits = PrivateLimits(table->boot);
    const auto owner = store.accounts.Find(table->owner);
    if (!limits || !owner) return std::nullopt;
    return TableKind{PrivateType(table->variation), *limits, owner->practice, true};
}

}  // namespace

bool TableKind::IsTableLobby(const QString& lobby) {
    return lobby.startsWith(TableName::PRIVATE_TABLE) || PublicLobby::Parse(lobby);
}

std::optional<TableKind> TableKind::Of(const RoomHost& room, Store& store) {
    if (const auto table = store.privateTables.FindByNumber(room.Address().name); table && room.Address().IsPrivate()) {
        // Has to come before At, because PrivateKind looks the table up again and reads its
        // variation from there.
        store.privateTables.KeepVariation(*table, room.Properties().value("game_type").Text());
    }
    return At(room.Address(), store);
}

std::optional<TableKind> TableKind::At(const RoomAddress& room, Store& store) {
    return room.IsPrivate() ? PrivateKind(room.name, store) : PublicKind(room.lobby);
}

QString NameOf(GameType type) {
    static const QMap<GameType, QString> names{
        {GameType::JOKER_TABLE, "Joker"},       {GameType::MUFLIS_TABLE, "Muflis"},
        {GameType::AK47_TABLE, "AK47"},         {GameType::HUKUM, "Hukum"},
        {GameType::LOWER_JOKER, "Lower Joker"}, {GameType::UPPER_JOKER, "Upper Joker"},
    };
    // NORMAL_TABLE and VARIATION have no entry and so read as Classic.
    return names.value(type, "Classic");
}

}  // namespace backend
