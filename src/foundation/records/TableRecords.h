/*
 * Describes private tables, game starts, chat, split pots, returned chips and the choice of
 * variation as records for JSON. The settings of a private table are text while chips in play are
 * Decimal, so a setting has to be parsed before it is compared with chips.
 */
#pragma once

#include "platform/json/Json.h"

namespace JsonUtils {

struct CreatePrivateTable {
    QString TableNo;
    QString BootAmount;
    QString MinAmount;
    QString MaxAmount;
    QString MaxPotAmount;
    QString ChaalLimit;
    QString MaxBlind;
    QString MaxPlayer;
    QString Exists;
    QString UserId;
    QString Method;
    QString Rake;
    // Inside this struct the name means this member and hides the struct TableName.
    QString TableName;
    QString AgentId;
    QString AgentCommission;
    JSON_RECORD(CreatePrivateTable, TableNo, BootAmount, MinAmount, MaxAmount, MaxPotAmount, ChaalLimit, MaxBlind,
                MaxPlayer, Exists, UserId, Method, Rake, TableName, AgentId, AgentCommission)
};

struct StartGamePojo {
    QString GameId;
    QString RoomName;
    QString GameName;
    QString GameType;
    QString ParticipentsIds;
    QString UserId;
    QString Method;
    JSON_RECORD(StartGamePojo, GameId, RoomName, GameName, GameType, ParticipentsIds, UserId, Method)
};

struct ChatModel {
    QString UserId;
    // Lower case, unlike Message in BuddyPlayingTableInfo; the case is part of the wire name.
    QString message;
    QString UserName;
    JSON_RECORD(ChatModel, UserId, message, UserName)
};

// One of the pots of a hand with a player all in.
struct SideChips {
    Decimal PotValue;
    int PotNumber = 0;
    int TotalPot = 0;
    JSON_RECORD(SideChips, PotValue, PotNumber, TotalPot)
};

// Chips that nobody matched, handed back to their seat.
struct ReturnChips {
    int Position = 0;
    Decimal Score;
    Decimal ReturnedChips;
    JSON_RECORD(ReturnChips, Position, Score, ReturnedChips)
};

// The dealer's choice of variation.
struct VariationselectResponse {
    QString message;
    // A text, not a value of the enum GameType, whose name it hides in this struct.
    QString GameType;
    JSON_RECORD(VariationselectResponse, message, GameType)
};

}  // namespace JsonUtils
