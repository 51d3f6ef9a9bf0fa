/*
 * Creates private tables, admits players to them by code, and tells a client the way back to a
 * seat it has lost. Entry takes two steps: LookUpTable checks the code and the chips and records
 * the admission, and Admits later lets a player into the room only if that record exists. A
 * private table has boot 0 until its owner opens the room, and until then its code is treated as
 * wrong.
 */
#include "backend/dealer/TableKind.h"
#include "backend/web/features/Features.h"

namespace backend {
namespace {

// Until the owner has opened the room the boot is not known here.
void AnswerTable(const Request& request, const PrivateTable& table) {
    // A table with boot 0 is described by the limits of the smallest private boot. The boot in the
    // answer is taken from these limits, not from the table.
    const TableLimits limits = LimitsForBoot(std::max(table.boot, kMinPrivateBoot));
    request.AnswerRow(JsonUtils::CreatePrivateTable{.TableNo = table.Number(),
                                                    .BootAmount = QString::number(limits.boot),
                                                    .MinAmount = QString::number(limits.boot),
                                                    .MaxAmount = "0",
                                                    .MaxPotAmount = QString::number(limits.maxPot),
                                                    .ChaalLimit = QString::number(limits.maxChaal),
                                                    .MaxBlind = QString::number(limits.maxBlind),
                                                    .MaxPlayer = QString::number(kSeatCount),
                                                    .Exists = "true",
                                                    .UserId = request.call.userId,
                                                    .Rake = "0",
                                                    .AgentId = "0",
                                                    .AgentCommission = "0"});
}

// The reason travels in TableName, and Exists "false" tells the client to expect no table.
void AnswerNoTable(const Request& request, const QString& message) {
    request.AnswerRow(
        JsonUtils::CreatePrivateTable{.Exists = "false", .UserId = request.call.userId, .TableName = message});
}

}  // namespace

void CreateTable(const Request& request) {
    if (request.Player().practice) return request.call.Refuse("Private tables are not for practice");
    AnswerTable(request, request.store.privateTables.Create(request.player));
}

// The order matters: exhausted callers are turned away before the code is looked up, so even a
// right code tells them nothing. Only wrong codes are counted, not a lack of chips or a practice
// account.
void LookUpTable(const Request& request) {
    // By the player too, or one account behind many addresses could try codes as fast as it has addresses.
    const std::pair<Throttle&, const QString&> wrongCodes[] = {{request.web.wrongCodesByAddress, request.call.address},
                                                               {request.web.wrongCodesByPlayer, request.call.userId}};
    if (request.Player().practice) return AnswerNoTable(request, "Private tables are not for practice.");
    for (const auto& [throttle, key] : wrongCodes) {
        // One exhausted counter is enough for a refusal, though both are raised by each wrong
        // code.
        if (throttle.IsExhausted(key)) return AnswerNoTable(request, kTooManyAttempts);
    }

    const auto table = request.store.privateTables.FindByCode(request.Param(PlayerConstants::KEY_TableNo).trimmed());
    // A table that its owner has not opened gets the same message and the same count as a code
    // that does not exist, so the answer does not give it away.
    if (!table || table->boot == 0) {
        for (const auto& [throttle, key] : wrongCodes) throttle.Count(key);
        return AnswerNoTable(request, "There is no table with this code.");
    }
    // Uses what is available, without the stakes of a running hand. Exactly one boot is enough:
    // with a boot of 500, 500 chips pass and 499 do not.
    if (request.store.ledger.Available(request.player).chips < table->boot) {
        return AnswerNoTable(request, "You don't have enough chips for this table.");
    }
    // Must happen before the client tries the room, because Admits refuses a player without this
    // record.
    request.store.privateTables.Admit(*table, request.player);
    AnswerTable(request, *table);
}

// Decides whether a player may enter a private room. A table that already has a boot needs nothing
// but the admission. One without is opened here, and only while the room is being created: the
// boot is the part after the last underscore of the lobby's name, so "a_b_500" gives 500, and a
// part that is no number gives 0.
bool Admits(Store& store, AccountId player, const RoomAddress& room, bool creating) {
    const auto table = store.privateTables.FindByNumber(room.name);
    if (!table || !store.privateTables.IsAdmitted(*table, player)) return false;
    // A boot once set is not read from the lobby's name again, so a later visitor cannot change it
    // through that name.
    if (table->boot != 0) return true;
    // The owner's choice of boot reaches the server only as the end of the lobby's name.
    return creating && store.privateTables.Open(*table, room.lobby.section('_', -1).toLongLong());
}

// Describes a room so that the client can join it directly: its names, its kind and its limits.
JsonUtils::BuddyPlayingTableInfo WayTo(const Request& request, const RoomAddress& room) {
    // A room whose kind cannot be told falls back to a default TableKind, so the answer still has
    // all its members.
    const TableKind kind = TableKind::At(room, request.store).value_or(TableKind{});
    const TableLimits& limits = kind.limits;
    return {.UserId = static_cast<int>(request.player),
            .RoomName = room.name,
            .GameName = "1",
            .LobbyName = room.lobby,
            .RoomType = room.IsPrivate() ? "private_table" : "Open",
            .TableType = kind.type == GameType::VARIATION ? "variation" : "normal_table",
            .BootAmt = QString::number(limits.boot),
            .MaxBlind = QString::number(limits.maxBlind),
            .MaxChaal = QString::number(limits.maxChaal),
            .MaxAmount = "0",
            .MaxPot = QString::number(limits.maxPot),
            .MaxPlayer = QString::number(kSeatCount),
            .Rake = "0",
            .GameFor = request.Player().UserType(),
            .IsSuccess = true};
}

// Every client in the lobby polls this and joins without asking its player, so an invitation is never reported here.
void FindKeptSeat(const Request& request) {
    // Reports a seat only while its player is disconnected. Somebody still playing, or with no
    // seat at all, gets IsSuccess false and stays in the lobby.
    const auto seat = request.web.presence.SeatOf(request.call.userId);
    if (seat && !seat->connected) return request.AnswerObject(WayTo(request, seat->room));
    request.AnswerObject(JsonValue::Object({{"IsSuccess", false}}));
}

void GetGameHistory(const Request& request) {
    // The parameter picks the room alone; whose games are listed follows from request.player.
    request.AnswerList(request.store.hands.GamesOf(request.player, request.Param("RoomName")));
}

}  // namespace backend
