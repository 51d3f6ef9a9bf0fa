/*
 * Maps getters and setters onto single preferences, so the class holds no state and a value
 * written by one caller is what the next getter reads. Apart from the Facebook token, setters
 * write through SaveText and getters go back to the store each time. The bulk saveUserData uses
 * the same keys as the single profile setters, so either way of saving feeds the same getters.
 * PlayerConfig::Clear wipes these values along with the rest.
 */
#pragma once

#include <QMap>
#include <QString>

#include "foundation/records/PlayerConstants.h"
#include "foundation/saved/SavedText.h"

// The profile and the switches of the older table layer, all as text.
class GamePrefs {
public:
    static void saveUserId(const QString& text) { SaveText(PlayerConstants::KEY_UserId, text); }
    // Reads as empty before the first save, which a caller can't tell from an empty text saved on
    // purpose.
    static QString getUserId() { return SavedText(PlayerConstants::KEY_UserId); }
    static void saveUserName(const QString& text) { SaveText(PlayerConstants::KEY_Name, text); }
    static QString getUserName() { return SavedText(PlayerConstants::KEY_Name); }
    static void saveUserEmail(const QString& text) { SaveText(PlayerConstants::KEY_Email, text); }
    static QString getUserEmail() { return SavedText(PlayerConstants::KEY_Email); }
    static void saveUserProfilePicUrl(const QString& text) { SaveText(PlayerConstants::KEY_Pic, text); }
    static QString getUserProfilePicUrl() { return SavedText(PlayerConstants::KEY_Pic); }
    static void saveFBId(const QString& text) { SaveText(PlayerConstants::KEY_FacebookId, text); }
    static QString getFBId() { return SavedText(PlayerConstants::KEY_FacebookId); }
    static void saveUniqueDeviceIdentifier(const QString& text) { SaveText(PlayerConstants::KEY_DeviceId, text); }
    static QString getUniqueDeviceIdentifier() { return SavedText(PlayerConstants::KEY_DeviceId); }
    static void savePlatformName(const QString& text) { SaveText(PlayerConstants::KEY_DeviceType, text); }
    static QString getPlatformName() { return SavedText(PlayerConstants::KEY_DeviceType); }
    // The score lives under KEY_Points, so a points entry passed to saveUserData replaces it.
    static void saveScore(const QString& text) { SaveText(PlayerConstants::KEY_Points, text); }
    static QString getScore() { return SavedText(PlayerConstants::KEY_Points); }
    static void saveHammer(const QString& text) { SaveText(PlayerConstants::KEY_Hammer, text); }
    static QString getHammer() { return SavedText(PlayerConstants::KEY_Hammer); }
    static void saveIsGuest(const QString& text) { SaveText(PlayerConstants::KEY_IsGuest, text); }
    // Not routed through Switch, so an unsaved value is empty rather than "true".
    static QString getIsGuest() { return SavedText(PlayerConstants::KEY_IsGuest); }
    static void saveCreateDate(const QString& text) { SaveText(PlayerConstants::KEY_CreateDate, text); }
    static QString getCreateDate() { return SavedText(PlayerConstants::KEY_CreateDate); }
    static void saveLevel(const QString& text) { SaveText(PlayerConstants::KEY_Level, text); }
    static QString getLevel() { return SavedText(PlayerConstants::KEY_Level); }

    // "true" until something else is saved.
    static void saveIsSound(const QString& text) { SaveText(PlayerConstants::KEY_IsSound, text); }
    static QString getIsSound() { return Switch(PlayerConstants::KEY_IsSound); }
    static void saveIsVibrate(const QString& text) { SaveText(PlayerConstants::KEY_IsVibrate, text); }
    static QString getIsVibrate() { return Switch(PlayerConstants::KEY_IsVibrate); }

    // Kept with the credentials.
    static void saveFacebookAccessToken(const QString& token);
    static QString getFacebookAccessToken();

    // Throws std::out_of_range at the first entry that is missing; those before it stay saved.
    static void saveUserData(const QMap<QString, QString>& user);

private:
    // Supplies the default for the sound and vibration getters alone; the other texts have none.
    static QString Switch(const QString& key);
};
