#pragma once

#include "platform/json/Json.h"

// One player's line of one hand.
struct HandHistoryDetail {
    QString DbUserId;
    QString GameId;
    QString UserName;
    QString Pic;
    QString UserId;
    QString GameMode;
    QString JokerCard;
    QString TableNo;
    QString Cards;  // card names, joined by commas
    QString FinalCards;
    QString Status;
    QString CardSeen;  // ids of the users whose cards this one saw in a side show
    Decimal Winning;
    JSON_RECORD(HandHistoryDetail, DbUserId, GameId, UserName, Pic, UserId, GameMode, JokerCard, TableNo, Cards,
                FinalCards, Status, CardSeen, Winning)
};

struct HandDetail {};

struct HandHistoryReponse {
    std::vector<QString> GameIdList;
    std::vector<HandHistoryDetail> HandDetail;
    JSON_RECORD(HandHistoryReponse, GameIdList, HandDetail)
};
