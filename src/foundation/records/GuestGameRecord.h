#pragma once

#include "foundation/records/Card.h"
#include "platform/json/Json.h"

struct ActorDetail {
    int ActorNr = 0;
    QString UserId;
    QString DbUserId;
    QString PlayerState;
    QString PlayerType;
    bool IsBot = false;
    int Position = 0;
    bool IsCardSeen = false;
    bool IsBackground = false;
    JSON_RECORD(ActorDetail, ActorNr, UserId, DbUserId, PlayerState, PlayerType, IsBot, Position, IsCardSeen,
                IsBackground)
};

// One occupied seat.
struct UserData {
    ::ActorDetail ActorDetail;
    int ActorNr = 0;
    int Position = 0;
    Decimal Score;
    Decimal Difference;  // the seat shows Score less this
    QString Hammer;
    std::vector<Card> Cards;
    std::vector<Card> FinalCards;
    int HukumCard = 0;
    QString UserName;
    QString ProfilePicUrl;
    JSON_RECORD(UserData, ActorDetail, ActorNr, Position, Score, Difference, Hammer, Cards, FinalCards, HukumCard,
                UserName, ProfilePicUrl)
};

// A snapshot of the running hand, for a player who joins or returns in the middle of it.
struct GuestGameRecord {
    std::vector<::UserData> UserData;
    Decimal CurrentPotValue;
    JSON_RECORD(GuestGameRecord, UserData, CurrentPotValue)
};
