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

    static void SaveSocialAccount(const SocialAccount& account);
    static std::optional<SocialAccount> GetSocialAccount();
};
