/*
 * Takes a login through a chain of network replies: permission, then the profile, then the
 * friends, and only then the success callback. The texts gathered from the profile wait in
 * userData until the last step. Replies to a login or a graph request hold a Ref to the controller
 * and do nothing once it is gone. A profile error ends the chain with the failure callback, and a
 * cancelled login ends it silently.
 */
#include "account/social/FBController.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Service.h"
#include "platform/services/Settings.h"

namespace {

// FBAPICallback writes userData under these keys and GetFbUserFriendsData reads it back by them.
constexpr char kUserId[] = "User_ID";
constexpr char kFullName[] = "User_FullName";
constexpr char kEmail[] = "User_Email";
constexpr char kPicture[] = "User_Pic";

SocialLoginService& Network() {
    return Service<SocialLoginService>();
}

QString PictureUrlOf(const QString& id) {
    // Without an id there is no picture address to build, so the text stays empty.
    if (id.isEmpty()) return {};
    return "https://" + Service<Settings>().graphHost + '/' + id + "/picture?type=large&return_ssl_resources=1";
}

QString Describe(const GraphResult& result) {
    return result.error.isEmpty() ? QDebug::toString(result.values) : result.error;
}

}  // namespace

void FBController::init() {
    // The service outlives this controller, so a later controller finds it ready and must not
    // repeat the setup, which would also log the player out.
    if (Network().IsInitialized()) return Network().ActivateApp();
    // While the network's screen covers the game the time scale is 0, which stops the game's
    // clock; it returns to 1 afterwards.
    Network().Initialize(InitCallback, [](bool gameShown) { Time().SetTimeScale(gameShown ? 1 : 0); });
}

void FBController::InitCallback() {
    if (!Network().IsInitialized()) return Log::Debug("Failed to initialise the social-login service");
    Network().ActivateApp();
    Network().SetShareDialogMode(SocialLoginService::ShareDialogMode::kWeb);
    // A login still present after the setup is ended, so the player has to choose an account anew.
    if (Network().IsLoggedIn()) FBLogout();
}

void FBController::StartFacebookLogin(FacebookSuccessDelegate success, FacebookFailureDelegate failure) {
    FBSuccessDelegate = std::move(success);
    FBFailureDelegate = std::move(failure);
    FacebookLogin();
}

void FBController::FacebookLogin() {
    Network().LogInWithReadPermissions({"public_profile", "email"}, [self = Ref(this)] {
        if (self) self->AuthCallback();
    });
}

void FBController::FBLogout() {
    Network().LogOut();
}

// Result lets callbacks with different return types share this path; whatever they return is
// discarded.
template <class Result>
void FBController::AskGraph(const QString& path, Result (FBController::*callback)(const GraphResult&)) {
    Network().GraphGet(path, [self = Ref(this), callback](const GraphResult& result) {
        if (self) (self.get()->*callback)(result);
    });
}

void FBController::AuthCallback() {
    // The network reports a cancelled login through the same completion, so the login state is
    // what tells them apart.
    if (!Network().IsLoggedIn()) return Log::Debug("User cancelled login");
    AskGraph("/me?fields=id,first_name,last_name,email", &FBController::FBAPICallback);
}

void FBController::FBAPICallback(const GraphResult& result) {
    if (Failed(result)) return;

    const auto field = [&](const char* name) { return getDataValueForKey(result.values, name); };
    // "Ann" and "Lee" become "Ann Lee"; with no last name the joining space remains, as in "Ann ".
    userData = {{kUserId, field("id")},
                {kFullName, field("first_name") + ' ' + field("last_name")},
                {kEmail, field("email")},
                {kPicture, PictureUrlOf(field("id"))}};
    AskGraph("/me/friends?limit=5000,fields=id,name", &FBController::GetFbUserFriendsData);
}

void FBController::GetFbUserFriendsData(const GraphResult& result) {
    Log::Debug("GetFbUserFriendsData" + Describe(result));
    // An error here is only logged: the profile is already complete, so the login still succeeds.
    if (!result.error.isEmpty()) Log::Debug("Not Found Fb Friends:::::::::::::::::::::::::::::::");

    // Copies, because the callback may replace this controller.
    const QMap<QString, QString> user = userData;
    if (const auto success = FBSuccessDelegate) success(user[kUserId], user[kFullName], user[kEmail], user[kPicture]);
}

void FBController::FindFriends(const QVariantMap& /*parameters*/) {
    AskGraph("/me/friends?fields=id,name,email", &FBController::FBAPICallbackFrands);
}

QStringList FBController::FBAPICallbackFrands(const GraphResult& result) {
    if (Failed(result)) return {};

    Log::Debug("I have: " + Describe(result));
    QStringList ids;
    for (const QVariant& entry : result.values["data"].toList()) ids << getDataValueForKey(entry.toMap(), "id");
    return ids;
}

// A missing key gives an empty text, not an error.
QString FBController::getDataValueForKey(const QVariantMap& values, const QString& key) {
    return values.value(key).toString();
}

bool FBController::Failed(const GraphResult& result) const {
    if (result.error.isEmpty()) return false;
    // The callback is copied before the call, as it may replace or destroy this controller.
    if (const auto failure = FBFailureDelegate) failure();
    return true;
}
