#pragma once

#include "platform/json/Json.h"

// The limits of a table; -1 is no limit.
struct TableRules {
    QString BootAmt;
    QString MaxBlind;
    QString MaxChaal;
    int MaxPot = 0;
    Decimal MaxAmout;
    bool IsCoinVisibleOnTable = false;
    QString RoomName;
    JSON_RECORD(TableRules, BootAmt, MaxBlind, MaxChaal, MaxPot, MaxAmout, IsCoinVisibleOnTable, RoomName)
};
