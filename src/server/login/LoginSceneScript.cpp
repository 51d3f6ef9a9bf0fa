/*
 * Runs the login screen: it keeps the connection up, collects the credentials and hands them to
 * the game controller. OnStart attaches the scene to the controller before it binds the buttons,
 * whose handlers rely on that reference. The outcome of a login arrives through LoginSuccessfully,
 * one of the two refusal methods or the observed notifications. One reconnect routine, restarted
 * at the start, on resume and on a disconnect, shares the overlay with the logins, so hiding it
 * ends the busy display for both.
 */
#include "server/login/LoginSceneScript.h"

#include "foundation/CommonUtils.h"
#include "foundation/language/Lang.h"
#include "foundation/records/Scenes.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedLogin.h"
#include "foundation/sound/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"

REGISTER_COMPONENT(LoginSceneScript)

namespace {

// How long one attempt is given before the connection is looked at again.
constexpr double kReconnectSeconds = 10;
// The least time between two attempts, which also holds when the routine is restarted in between.
constexpr double kAttemptGapSeconds = 1;

// Where the validation text goes, from the middle of the form's fields.
constexpr double kValidationX = 25.25;
constexpr double kUnderUserName = -4;
constexpr double kUnderPassword = -215;
constexpr double kRefusalY = -215.5;

void PlayClick() {
    SoundManager::instance->StartAudioClickSound();
}

}  // namespace

void LoginSceneScript::OnCreate() {
    Instance = this;
    FBController.init();
}

void LoginSceneScript::OnEnable() {
    Observe(SignUpBenefit, &LoginSceneScript::GetSignupBenefit);
    Observe(Alreadylogin, &LoginSceneScript::UserAlreadyLogin);
}

void LoginSceneScript::OnStart() {
    Service<Device>().multiTouchEnabled = false;
    Service<Device>().screenMaySleep = false;
    versionText->SetText(Lang::VersionText());
    MessageText->SetText({});

    // Every log-out ends here. A connection that kept its user would link the next social login to that account.
    RoomClient& client = Service<RoomClient>();
    // Only a connection with a user id but no saved player data is logged out; with player data it
    // keeps its user.
    if (!client.UserId().isEmpty() && !PlayerConfig::GetPlayerData()) client.LogOut();

    GameControllerInstance = GameController::Instance;
    GameControllerInstance->AttachScene(this);
    StartRoutine(FetchCommonData());
    BindButtons();
    CheckForConnection();

    const auto sources = AudioSource::All();
    Log::Debug("audio_source" + QString::number(sources.size()));
    for (const auto& source : sources) source->mute = false;
}

void LoginSceneScript::OnPause(bool paused) {
    // Only the return from a pause matters, since the connection may have dropped in the meantime.
    if (!paused) CheckForConnection();
}

void LoginSceneScript::BindButtons() {
    // This button only opens the form; the login itself is sent by SubmitForm.
    GuestLoginButton->OnClick.Add(this, [this] {
        PlayClick();
        LoginPopUp->SetActive(true);
    });
    PracticeLoginButton->OnClick.Add(this, [this] {
        PlayClick();
        OverlayInstance->ShowProgres();
        GameController::Instance->PracticeLogin();
    });
    FacebookLoginButton->OnClick.Add(this, &LoginSceneScript::FacebookLogin);
    LoginButton->OnClick.Add(this, &LoginSceneScript::SubmitForm);
    Username->OnSubmit.Add(this, [this] { Password->Focus(); });
    // The overlay stops taps, but not keys.
    Password->OnSubmit.Add(this, [this] {
        if (!OverlayInstance->Object()->IsActiveSelf()) SubmitForm();
    });
}

void LoginSceneScript::SubmitForm() {
    PlayClick();
    GameController& game = *GameController::Instance;
    // GuestLogin takes no arguments, so the name, password and action are left in the controller
    // beforehand. They stay there even when a check below stops the submit.
    game.UserName = Username->Text();
    game.Password = Password->Text();
    game.Action = "Login";

    // Tested before the single fields, as the user name check alone would also catch this case and
    // report only half of it.
    if (game.UserName.isEmpty() && game.Password.isEmpty()) {
        return ShowValidation("UserName and Password should not be empty", kUnderPassword);
    }
    if (game.UserName.isEmpty()) return ShowValidation("UserName should not be empty", kUnderUserName);
    if (game.Password.isEmpty()) return ShowValidation("Password should not be empty", kUnderPassword);

    ValidationMsg->SetActive(false);
    OverlayInstance->ShowProgres();
    GameControllerInstance->GuestLogin();
}

void LoginSceneScript::FacebookLogin() {
    PlayClick();
    // The overlay appears only once the account details are there. They are saved before the login
    // is sent, and the splash scene logs in with them at a later start if player data is saved
    // too.
    FBController.StartFacebookLogin(
        [this](const QString& facebookId, const QString& userName, const QString& email, const QString& profilePic) {
            OverlayInstance->ShowProgres();
            SavedLogin::SaveSocialAccount({facebookId, userName, email, profilePic});
            GameControllerInstance->FacebookLogin(facebookId, userName, email, profilePic);
        },
        [] {});
}

void LoginSceneScript::LoginSuccessfully() {
    OverlayInstance->HideProgress();
    Engine::Get().LoadScene(Scenes::GAME_MENU);
}

void LoginSceneScript::ShowValidation(const QString& message, double y) {
    ValidationMsg->SetText(message);
    ValidationMsg->SetLocalPosition({kValidationX, y});
    ValidationMsg->SetActive(true);
}

void LoginSceneScript::ShowRefusal(const QString& message) {
    OverlayInstance->HideProgress();
    // The match is case-sensitive: "Blocked" anywhere in the text opens the block pop-up and
    // closes the form, while "blocked" is shown as an ordinary refusal.
    if (message.contains("Blocked")) {
        Log::Debug("BlockPopUp");
        LoginPopUp->SetActive(false);
        BlockMesgText->SetText(message);
        BlockPopUp->SetActive(true);
        LogoImage->SetActive(true);
        return;
    }
    Log::Debug("block2");
    ShowValidation(message, kRefusalY);
    // A practice or social login is refused with the form closed.
    if (!LoginPopUp->IsActiveSelf()) MessageText->SetText(message);
}

void LoginSceneScript::ShowSocialLoginBlocked(const QString& message) {
    FbBlockMesgText->SetText(message);
    FbBlockPopUp->SetActive(true);
    ButtonContainer->SetActive(false);
}

void LoginSceneScript::UserAlreadyLogin(const Notification& notification) {
    OverlayInstance->HideProgress();
    const auto& user = notification.As<JsonUtils::UserPojo>();
    // Any other notification of this kind only takes the overlay away.
    if (user.AlreadyPlaying) MessageText->SetText(user.LogoutMsg);
}

void LoginSceneScript::GetSignupBenefit() {
    isDefaultData = true;
    SetDefaultData();
}

void LoginSceneScript::SetDefaultData() {
    const auto common = PlayerConfig::GetCommonData();
    // The label keeps its text when there is no common data, no benefit entry, or an amount that
    // does not parse as a decimal. Only the first entry counts.
    if (!common || common->signupbenefit.empty()) return;
    if (const auto chips = Decimal::TryParse(common->signupbenefit.front().FacebookPoint)) {
        BenefitText->SetText("Get " + CommonUtils::FormatScore(*chips) + " Chips reward");
    }
}

void LoginSceneScript::CheckForConnection() {
    // Stopped first, so that two routines never send attempts or switch the overlay side by side.
    reconnecting_.Stop();
    reconnecting_ = StartRoutine(Reconnect());
}

Routine LoginSceneScript::Reconnect() {
    co_await NextFrame();
    OverlayInstance->ShowProgress("Reconnecting to server....");
    // With a connection already up the loop is skipped, and the overlay is shown and hidden again
    // without a wait in between; the common data is still fetched.
    while (!PhotonManager::IsConnected()) {
        // A failed attempt restarts this routine, and a refusal comes back within a frame.
        while (!Time().Reached(nextAttempt_)) co_await NextFrame();
        // Kept in a member because a restart loses the routine's own state. An attempt at 5.0
        // seconds that is refused at 5.02 restarts the routine, which then waits here until 6.0.
        nextAttempt_ = Time().Now() + kAttemptGapSeconds;
        Service<RoomClient>().Reconnect();
        co_await Seconds(kReconnectSeconds);
    }
    OverlayInstance->HideProgress();
    GameController::Instance->GetCommonData();
}

Routine LoginSceneScript::FetchCommonData() {
    co_await NextFrame();
    // Without a connection there is nothing to do, as Reconnect fetches the same data once it is
    // connected.
    if (PhotonManager::IsConnected()) GameController::Instance->GetCommonData();
}
