#pragma once

#include "foundation/records/ChaalType.h"
#include "platform/json/Json.h"

// The announcer's report of a move.
struct ChaalModel {
    QString UserId;
    QString Points;
    QString ChalStatus;
    std::optional<QString> HammerValue;  // hammers only; null for the other moves

    // The word for a kind of move in ChalStatus and LastChalStatus; empty for a number that is none.
    static QString StatusOf(ChaalType type);

    JSON_RECORD(ChaalModel, UserId, Points, ChalStatus, HammerValue)
};
