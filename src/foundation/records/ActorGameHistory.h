#pragma once

#include "platform/json/Json.h"

// One past game of a player.
struct ActorGameHistory {
    QString DbUserId;
    QString GameId;
    QString GameType;
    QString RoomName;
    QString RoomType;
    Decimal PotValue;
    QString Cards;  // card names, joined by commas
    Decimal TotalBet;
    Decimal TotalWin;
    JSON_RECORD(ActorGameHistory, DbUserId, GameId, GameType, RoomName, RoomType, PotValue, Cards, TotalBet, TotalWin)
};
