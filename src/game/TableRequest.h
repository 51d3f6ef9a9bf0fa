#pragma once

#include "foundation/records/CommonDataRecords.h"
#include "foundation/records/GameType.h"

// What a public table is asked for: the lobby to look in, and the limits for a room that has to be created. Limits that
// the common data lacks stay empty; the server knows its own.
struct TableRequest {
    QString lobbyName;
    JsonUtils::TableInfo limits;

    static TableRequest For(GameType kind, int boot, bool practice, const std::vector<JsonUtils::TableInfo>& rules);
};
