#pragma once

#include <QMap>
#include <QObject>

#include "platform/services/SocialLoginService.h"

// Logs the player in to the social network and fetches the four texts that the game's own login needs. Once it is
// destroyed its callbacks are never called.
class FBController : public QObject {
public:
    using FacebookSuccessDelegate = std::function<void(const QString& facebookId, const QString& userName,
                                                       const QString& email, const QString& profilePic)>;
    using FacebookFailureDelegate = std::function<void()>;

    FacebookSuccessDelegate FBSuccessDelegate;
    FacebookFailureDelegate FBFailureDelegate;
    QMap<QString, QString> userData;
    QString MyFBFriendsIds;

    void init();

    // A login that the player cancels calls neither callback.
    void StartFacebookLogin(FacebookSuccessDelegate success, FacebookFailureDelegate failure);
    void FacebookLogin();
    void Facebooklogout() { FBLogout(); }
    static void FBLogout();

    static void InitCallback();
    void AuthCallback();
    void FBAPICallback(const GraphResult& result);
    void GetFbUserFriendsData(const GraphResult& result);

    void FindFriends(const QVariantMap& parameters);
    // Returns the friends' ids.
    QStringList FBAPICallbackFrands(const GraphResult& result);
    static QString getDataValueForKey(const QVariantMap& values, const QString& key);
    void facebookInviteOnClick() {}

private:
    template <class Result>
    void AskGraph(const QString& path, Result (FBController::*callback)(const GraphResult&));
    // Calls the failure callback when the result is an error.
    bool Failed(const GraphResult& result) const;
};
