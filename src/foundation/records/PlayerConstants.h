/*
 * Holds key names as shared constant texts, with one definition for the whole program because the
 * members are static inline. GameConstants binds references to many of them, so they have to
 * remain objects that live as long as the program. PlayerDataModel::SavePlayerFromApi looks map
 * entries up by them, where spelling and letter case must match exactly: a key that differs finds
 * an empty text and raises no error.
 */
#pragma once

#include <QString>

// Key names of requests, preferences and properties.
struct PlayerConstants {
    static inline const QString KEY_PLAYER_CARD = QStringLiteral("PlayerCard");
    // The text is GameDealer, not Dealer as the constant's name might suggest.
    static inline const QString KEY_DEALER = QStringLiteral("GameDealer");
    static inline const QString KEY_GAME_STATE = QStringLiteral("GameState");
    static inline const QString KEY_PLAYER_STATE = QStringLiteral("PlayerState");
    static inline const QString KEY_UserId = QStringLiteral("UserId");
    // SavePlayerFromApi fills the profile's UserName from this entry, not from KEY_UserName.
    static inline const QString KEY_Name = QStringLiteral("Name");
    // Ends up in the profile's Score, since the two sides use different names.
    static inline const QString KEY_Points = QStringLiteral("Points");
    static inline const QString KEY_Pic = QStringLiteral("Pic");
    static inline const QString KEY_Hammer = QStringLiteral("Hammer");
    static inline const QString KEY_DeviceId = QStringLiteral("DeviceId");
    // The profile keeps this entry as text, with "1" as its default, not as a bool.
    static inline const QString KEY_IsGuest = QStringLiteral("IsGuest");
    static inline const QString KEY_Email = QStringLiteral("Email");
    static inline const QString KEY_CreateDate = QStringLiteral("CreateDate");
    static inline const QString KEY_DeviceType = QStringLiteral("DeviceType");
    static inline const QString KEY_Level = QStringLiteral("Level");
    static inline const QString KEY_FacebookId = QStringLiteral("FacebookId");
    static inline const QString KEY_PlayerId = QStringLiteral("PlayerId");
    static inline const QString KEY_FacebookToken = QStringLiteral("FacebookToken");
    static inline const QString KEY_IsSound = QStringLiteral("IsSound");
    static inline const QString KEY_PlanId = QStringLiteral("PlanId");
    static inline const QString KEY_TableNo = QStringLiteral("TableNo");
    static inline const QString KEY_DeviceToken = QStringLiteral("DeviceToken");
    static inline const QString KEY_ReferralCode = QStringLiteral("ReferralCode");
    static inline const QString KEY_Id = QStringLiteral("Id");
    static inline const QString KEY_RECEIPT = QStringLiteral("Receipt");
    static inline const QString CURRENT_VERSION = QStringLiteral("CurrentVersion");
    static inline const QString KEY_APP_VERSION = QStringLiteral("AppVersion");
    // Name and text differ by a letter: the key itself is PlanFor.
    static inline const QString PLAN_FORE = QStringLiteral("PlanFor");
    // The text is SessionKey, like the profile member that SavePlayerFromApi fills from it.
    static inline const QString KEY_SESSION = QStringLiteral("SessionKey");
    // A separate key from KEY_Pic; the profile's picture is read from KEY_Pic.
    static inline const QString KEY_PIC_URL = QStringLiteral("PicUrl");
    static inline const QString KEY_TableCoin = QStringLiteral("TableCoin");
    static inline const QString KEY_CoinLength = QStringLiteral("CoinLength");
    static inline const QString KEY_UserType = QStringLiteral("UserType");
    static inline const QString KEY_TableVariations = QStringLiteral("TableVariations");
    static inline const QString KEY_UserName = QStringLiteral("UserName");
    static inline const QString KEY_Password = QStringLiteral("Password");
    // The secret that a password login gives the device, for it to present with the next one.
    static inline const QString KEY_DeviceKey = QStringLiteral("DeviceKey");
    static inline const QString KEY_DoAction = QStringLiteral("DoAction");
    static inline const QString KEY_IsVibrate = QStringLiteral("IsVibrate");
};
