/*
 * Splits a login between two stores: names and profile texts go to the preferences, the password
 * and device key to CredentialStore.
 */
#include "foundation/saved/SavedLogin.h"

#include "foundation/saved/SavedText.h"
#include "platform/engine/Service.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/PreferenceStore.h"

void SavedLogin::SaveCredentials(const Credentials& credentials) {
    SaveText(kUsername, credentials.userName);
    Service<CredentialStore>().Store(kPassword, credentials.password);
}

std::optional<SavedLogin::Credentials> SavedLogin::GetCredentials() {
    Credentials saved{SavedText(kUsername), Service<CredentialStore>().Read(kPassword)};
    // Both halves must be there, since they are saved in two steps and either may be missing.
    if (saved.userName.isEmpty() || saved.password.isEmpty()) return std::nullopt;
    return saved;
}

void SavedLogin::SaveDeviceKey(const QString& key) {
    if (!key.isEmpty()) Service<CredentialStore>().Store(kDeviceKey, key);
}

QString SavedLogin::DeviceKey() {
    return Service<CredentialStore>().Read(kDeviceKey);
}

void SavedLogin::SaveSocialAccount(const SocialAccount& account) {
    // Uses the store directly so that five values share one Save; SaveText would write to disk
    // after each.
    PreferenceStore& store = Service<PreferenceStore>();
    store.SetInt(kFbLogin, 1);
    store.SetString(kFacebookId, account.facebookId);
    store.SetString(kSocialName, account.userName);
    store.SetString(kEmail, account.email);
    store.SetString(kProfilePic, account.profilePic);
    store.Save();
}

std::optional<SavedLogin::SocialAccount> SavedLogin::GetSocialAccount() {
    // The flag alone decides, so an account with an empty email still comes back.
    if (SavedInt(kFbLogin) != 1) return std::nullopt;
    return SocialAccount{SavedText(kFacebookId), SavedText(kSocialName), SavedText(kEmail), SavedText(kProfilePic)};
}
