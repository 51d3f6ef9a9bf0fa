/*
 * Stores the older profile as separate texts through SaveText, with the Facebook token kept apart
 * in CredentialStore.
 */
#include "foundation/saved/GamePrefs.h"

#include <stdexcept>

#include "platform/engine/Service.h"
#include "platform/services/CredentialStore.h"

void GamePrefs::saveFacebookAccessToken(const QString& token) {
    Service<CredentialStore>().Store(PlayerConstants::KEY_FacebookToken, token);
}

QString GamePrefs::getFacebookAccessToken() {
    return Service<CredentialStore>().Read(PlayerConstants::KEY_FacebookToken);
}

void GamePrefs::saveUserData(const QMap<QString, QString>& user) {
    using Key = PlayerConstants;
    // The list's order decides what a failed save leaves behind: without KEY_Pic, the id, name and
    // points are already stored when it throws.
    for (const QString& key :
         QStringList{Key::KEY_UserId, Key::KEY_Name, Key::KEY_Points, Key::KEY_Pic, Key::KEY_Hammer, Key::KEY_DeviceId,
                     Key::KEY_IsGuest, Key::KEY_Email, Key::KEY_CreateDate, Key::KEY_DeviceType, Key::KEY_Level,
                     Key::KEY_FacebookId}) {
        // Reading a missing key from a const QMap gives an empty text, which would silently
        // overwrite the saved one.
        if (!user.contains(key)) throw std::out_of_range("The user data has no " + key.toStdString());
        SaveText(key, user[key]);
    }
}

// An empty text counts as unsaved, so saving one turns the switch back to "true".
QString GamePrefs::Switch(const QString& key) {
    const QString text = SavedText(key);
    return text.isEmpty() ? "true" : text;
}
