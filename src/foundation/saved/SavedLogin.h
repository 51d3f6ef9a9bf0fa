#pragma once

#include <QString>
#include <optional>

// What the splash screen needs to log the player in again without asking. PlayerConfig::Clear forgets all of it.
class SavedLogin {
public:
    static inline const QString kUsername = "Username";
    static inline const QString kPassword = "Password";
    static inline const QString kDoAction = "DoAction";
    static inline const QString kFbLogin = "FbLogin";
    static inline const QString kFacebookId = "FacebookId";
    static inline const QString kSocialName = "UserName";
    static inline const QString kEmail = "Email";
    static inline const QString kProfilePic = "ProfilePic";
    static inline const QString kDeviceKey = "DeviceKey";

    struct Credentials {
        QString userName;
        QString password;
    };

    struct SocialAccount {
        QString facebookId;
        QString userName;
        QString email;
        QString profilePic;
    };

    static void SaveCredentials(const Credentials& credentials);
    static std::optional<Credentials> GetCredentials();

    // The secret by which the server knows this device, kept with the password. An empty one changes nothing, because
    // a refused login gives none.
    static void SaveDeviceKey(const QString& key);
    static QString DeviceKey();

    static void SaveSocialAccount(const SocialAccount& account);
    static std::optional<SocialAccount> GetSocialAccount();
};
