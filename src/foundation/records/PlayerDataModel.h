#pragma once

#include <QMap>

#include "platform/json/Json.h"

namespace JsonUtils {
struct BotPojo;
struct UserPojo;
}  // namespace JsonUtils

// A player's profile: saved on the device, and shown to a room as the player property "profile".
struct PlayerDataModel {
    int PhotonID = -1;
    QString UserID;
    QString FacebookID;
    QString UserEmail;
    QString UserName = "Guest";
    QString ProfilePicUrl;
    QString FacebookAccessToken;
    QString UniqueDeviceIdentifier;
    QString PlatformName;
    QString Score = "0";
    QString Level;
    QString Hammer;
    QString CreateDate;
    QString DeviceType;
    QString IsGuest = "1";
    QString DeviceToken;
    QString RefferCode;
    QString RefferalUrl;
    QString PlayerId;
    QString SessionKey;
    QString Difference = "0";  // chips of Score that stay in the bank at a table
    QString TableCoin;
    QString CoinLength = "0";
    QString UserType = "Cash";
    bool IsActive = false;
    QString PlayerName;  // the name to log in with

    void SaveFromUserResponse(const JsonUtils::UserPojo& user);
    void CopyBotData(const JsonUtils::BotPojo& bot);
    void SavePlayerFromApi(const QMap<QString, QString>& entries);

    JSON_RECORD(PlayerDataModel, PhotonID, UserID, FacebookID, UserEmail, UserName, ProfilePicUrl, FacebookAccessToken,
                UniqueDeviceIdentifier, PlatformName, Score, Level, Hammer, CreateDate, DeviceType, IsGuest,
                DeviceToken, RefferCode, RefferalUrl, PlayerId, SessionKey, Difference, TableCoin, CoinLength, UserType,
                IsActive, PlayerName)
};
