/*
 * Carries points as a Decimal, a status text and a position in JSON.
 */
#pragma once

#include "platform/json/Json.h"

struct BotTurnData {
    Decimal Points;
    QString ChalStatus;
    int Position = 0;
    JSON_RECORD(BotTurnData, Points, ChalStatus, Position)
};
