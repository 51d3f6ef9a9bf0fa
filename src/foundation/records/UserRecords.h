#pragma once

#include "platform/json/Json.h"

namespace JsonUtils {

// The answer to a login and to "GetProfile".
struct UserPojo {
    QString UserId;
    QString Name;
    QString Points;
    QString Pic;
    QString Method;
    QString Hammer;
    QString DeviceId;
    QString IsGuest;
    QString FacebookId;
    QString Email;
    QString DeviceType;
    QString CreateDate;
    QString DeviceToken;
    QString RefferCode;
    QString RefferalUrl;
    QString PlayerId;
    QString SessionKey;
    int Level = 0;
    QString Difference;
    QString TableCoin;
    bool AlreadyPlaying = false;
    QString LogoutMsg;
    QString CoinLength;
    QString UserType;
    bool IsActive = false;
    QString UserName;
    QString Password;
    QString DeviceKey;  // given by a password login, to be kept with the saved login and sent with the next one
    JSON_RECORD(UserPojo, UserId, Name, Points, Pic, Method, Hammer, DeviceId, IsGuest, FacebookId, Email, DeviceType,
                CreateDate, DeviceToken, RefferCode, RefferalUrl, PlayerId, SessionKey, Level, Difference, TableCoin,
                AlreadyPlaying, LogoutMsg, CoinLength, UserType, IsActive, UserName, Password, DeviceKey)
};

struct BotPojo {
    QString UserId;
    QString Name;
    QString Points;
    QString Pic;
    QString Method;
    QString Hammer;
    QString DeviceId;
    QString IsGuest;
    QString FacebookId;
    QString Email;
    QString DeviceType;
    QString CreateDate;
    QString Status;
    QString PlayerId;
    QString SessionKey;
    JSON_RECORD(BotPojo, UserId, Name, Points, Pic, Method, Hammer, DeviceId, IsGuest, FacebookId, Email, DeviceType,
                CreateDate, Status, PlayerId, SessionKey)
};

// The balance and the state of the login.
struct GetScorePojo {
    QString Points;
    QString Hammer;
    QString Method;
    QString UserId;
    QString Name;
    QString PlayerId;
    QString SessionKey;
    QString IsActive;
    QString IsSessionKey;
    QString AppPath;
    QString StatusMessage;
    QString SessionError;
    QString ValidChal;
    QString TableCoin;
    QString CoinLength;
    JSON_RECORD(GetScorePojo, Points, Hammer, Method, UserId, Name, PlayerId, SessionKey, IsActive, IsSessionKey,
                AppPath, StatusMessage, SessionError, ValidChal, TableCoin, CoinLength)
};

struct QuestionList {
    std::vector<GetScorePojo> list;
    JSON_RECORD(QuestionList, list)
};

struct UpdateDeviceToken {
    QString UserId;
    QString DeviceToken;
    QString Method;
    JSON_RECORD(UpdateDeviceToken, UserId, DeviceToken, Method)
};

struct OtherPlayerProfile {
    QString UserId;
    QString Points;
    QString Name;
    QString PlayerPicUrl;
    bool CanBuddy = false;
    QString Score;
    JSON_RECORD(OtherPlayerProfile, UserId, Points, Name, PlayerPicUrl, CanBuddy, Score)
};

// Names the other player in a profile request, a buddy request and its answer.
struct OtherPlayerProfileGetModel {
    QString UserId;  // the sender
    QString RequestedPlayerId;
    JSON_RECORD(OtherPlayerProfileGetModel, UserId, RequestedPlayerId)
};

struct ActorPlayedHistory {
    QString UserId;
    int GamePlayed = 0;
    Decimal TotalBet;
    Decimal TotalWin;
    JSON_RECORD(ActorPlayedHistory, UserId, GamePlayed, TotalBet, TotalWin)
};

// The offer to add chips from the bank, and the request to do so.
struct UserScoreZero {
    QString UserId;
    QString MaxScore;
    JSON_RECORD(UserScoreZero, UserId, MaxScore)
};

}  // namespace JsonUtils
