/*
 * Runs the popup with the sound and vibration switches, the language list, the links and the
 * social sign-in. OnStart wires the buttons and then draws what is saved, while each opening
 * renews the player id. A toggle writes to PlayerConfig and redraws from there, so the saved
 * values are the state and the buttons only mirror it. The about and support popups open by hiding
 * this one and posting a notification.
 */
#include "account/settings/SettingsPopup.h"

#include "foundation/language/Lang.h"
#include "foundation/records/Urls.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedLogin.h"
#include "foundation/saved/SavedText.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/popups/ChoosePopScript.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"
#include "platform/ui/Sprite.h"
#include "server/GameController.h"

REGISTER_COMPONENT(SettingsPopup)

namespace {

constexpr int kOff = 0;
constexpr int kOn = 1;

// Anything but kOn is drawn as off, and the toggles read it the same way: a saved 0 becomes 1, a 1
// becomes 0.
void ShowSwitch(Button& button, int state) {
    button.GetComponentInChildren<Sprite>()->SetPicture(state == kOn ? "notification2" : "notification1");
}

void PlayClick() {
    SoundManager::instance->StartAudioClickSound();
}

void OpenTerms() {
    PlayClick();
    // An address from the settings wins; the built-in one serves only while that is empty.
    const QString& address = Service<Settings>().termsUrl;
    Service<Device>().OpenUrl(address.isEmpty() ? Urls::T_AND_C_URL : address);
}

}  // namespace

// At every opening, because a social sign-in can lead to another account.
void SettingsPopup::OnEnable() {
    PlayerId->SetText("Player ID = " + PlayerConfig::Player().PlayerId);
}

void SettingsPopup::OnStart() {
    ClosablePopup::OnStart();
    Service<Device>().multiTouchEnabled = false;
    GameControllerInstance = GameController::Instance;

    btnRateUs->OnClick.Add(this, &SettingsPopup::RateUs);
    btnAboutUs->OnClick.Add(this, &SettingsPopup::ShowAnoutPopup);
    btnSupport->OnClick.Add(this, &SettingsPopup::ShowSupportPopup);
    btnFacebookSignIn->OnClick.Add(this, &SettingsPopup::FacebookLogin);
    btnTC->OnClick.Add(this, OpenTerms);
    btnSound->OnClick.Add(this, &SettingsPopup::ToggleSound);
    btnVibrate->OnClick.Add(this, &SettingsPopup::ToggleVibration);

    CheckDefault();
    ListLanguages();
    if (GameController::Instance->GameFor == GameController::kPractice) btnChangePassword->SetActive(false);
}

void SettingsPopup::CheckDefault() {
    ShowSwitch(*btnSound, PlayerConfig::GetSoundata());
    ShowSwitch(*btnVibrate, PlayerConfig::GetVibrationData());
}

void SettingsPopup::ToggleSound() {
    // Only one of the two clicks is heard: the one that falls while sound is on.
    PlayClick();
    PlayerConfig::SaveSoundData(PlayerConfig::GetSoundata() == kOn ? kOff : kOn);
    PlayClick();
    CheckDefault();
}

void SettingsPopup::ToggleVibration() {
    PlayClick();
    PlayerConfig::SaveVibrationData(PlayerConfig::GetVibrationData() == kOn ? kOff : kOn);
    SoundManager::instance->vibrate();
    CheckDefault();
}

void SettingsPopup::ListLanguages() {
    // Kept as a member because the dropdown reports only an index, so both lists must stay in the
    // same order.
    options = Lang::kLanguages;
    const qsizetype saved = options.indexOf(SavedText(PlayerConfig::kLanguage, Lang::kDefaultLanguage));
    dropdown->SetOptions(options);
    // indexOf gives -1 for a saved language that is no longer offered, and the dropdown then keeps
    // its own selection.
    if (saved >= 0) dropdown->SetValue(static_cast<int>(saved));
}

void SettingsPopup::OnLanguageChange(int index) {
    // An index outside the list falls back to the default language.
    const QString language = options.value(index, Lang::kDefaultLanguage);
    Log::Debug(language);
    SaveText(PlayerConfig::kLanguage, language);
    Lang::Current().setLanguage(Lang::kResource, language);
}

void SettingsPopup::FacebookLogin() {
    // Capturing this holds because FBController is a member, and its network replies are dropped
    // once it is destroyed.
    const auto logIn = [this](const QString& id, const QString& name, const QString& email, const QString& picture) {
        SavedLogin::SaveSocialAccount({id, name, email, picture});
        GameControllerInstance->FacebookLogin(id, name, email, picture);
        Close();
    };
    // A failure closes the popup as a success does, but a cancelled login calls neither callback
    // and leaves it open.
    FBController.StartFacebookLogin(logIn, [this] { Close(); });
}

void SettingsPopup::ShowAnoutPopup() {
    PlayClick();
    SetActive(false);
    Post(ChoosePopScript::ShowAboutUsPopup);
}

void SettingsPopup::ShowSupportPopup() {
    SetActive(false);
    Post(ChoosePopScript::ShowSupportUsPopup);
}

void SettingsPopup::RateUs() {
    PlayClick();
    Log::Debug("RateUs");
    Service<Device>().OpenUrl("https://" + Service<Settings>().storeHost +
                              "/store/apps/details?id=" + Device::kAppIdentifier);
}
