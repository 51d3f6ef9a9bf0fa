#pragma once

#include "platform/json/Json.h"

// One player of the room as the dealer reports it.
struct PhotonUserData {
    int ActorNr = 0;  // below 0 for a bot
    QString UserId;
    QString DbUserId;
    QString PlayerState;
    QString PlayerType;
    bool IsBot = false;
    int Position = 0;
    bool IsCardSeen = false;
    bool IsBackground = false;
    float Time = 0;     // seconds of this turn already used
    QString ChalValue;  // the last stake of the hand
    QString LastChalStatus;
    QString UserName;
    int BlindCount = 0;

    // Values of PlayerState, then of PlayerType.
    static inline const QString kActive = QStringLiteral("Active");
    static inline const QString kInActive = QStringLiteral("InActive");
    static inline const QString kPack = QStringLiteral("Pack");
    static inline const QString kDealer = QStringLiteral("D");

    JSON_RECORD(PhotonUserData, ActorNr, UserId, DbUserId, PlayerState, PlayerType, IsBot, Position, IsCardSeen,
                IsBackground, Time, ChalValue, LastChalStatus, UserName, BlindCount)
};
