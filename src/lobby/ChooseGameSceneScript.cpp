/*
 * Starts the lobby and fills its header. OnCreate keeps the sign-in picture, OnEnable subscribes
 * to the notifications, and OnStart attaches the scene to GameController, wires the buttons, draws
 * the stored player and then checks the connection. The header is drawn from PlayerConfig, so a
 * change must be stored there before SetUserProfileData is called again.
 */
#include "lobby/ChooseGameSceneScript.h"

#include "foundation/CommonUtils.h"
#include "foundation/language/Lang.h"
#include "foundation/legacy/GameUtils.h"
#include "foundation/log/VLog.h"
#include "foundation/records/Scenes.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/popups/RunningDots.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/AudioSource.h"
#include "platform/services/Device.h"
#include "server/GameController.h"
#include "server/PhotonManager.h"

REGISTER_COMPONENT(ChooseGameSceneScript)
REGISTER_COMPONENT(WinLossView)

namespace {

using Lobby = ChooseGameSceneScript;

constexpr double kStripStartPosition = 0.01;
constexpr double kChipEffectSeconds = 3;
constexpr double kHammerEffectSeconds = 2;
constexpr int kUserNumberDigits = 4;
constexpr int kMostWaitingDots = 3;

// Needs GameController::Instance to be set already.
bool InPractice() {
    return GameController::Instance->GameFor == GameController::kPractice;
}

void UnmuteEverything() {
    const auto sources = AudioSource::All();
    Log::Debug("audio_source" + QString::number(sources.size()));
    for (const auto& source : sources) source->mute = false;
}

}  // namespace

void ChooseGameSceneScript::OnCreate() {
    RenewSocialLogin();
    // Must be read before SetUserProfileData can put the sign-out picture on the same sprite;
    // afterwards this copy is what restores it for a guest.
    FbSigninSprite = FacebookLoginButton->GetComponentInChildren<Sprite>()->GetPicture();
}

// Subscriptions last until OnDisable, so they are made again each time the scene is enabled.
void ChooseGameSceneScript::OnEnable() {
    Observe(UpdateUserData, &Lobby::UpdateUserprofileData);
    Observe(PrivateTableData, &Lobby::PrivateTableDataResponse);
    Observe(EnterCodeTableData, &Lobby::EnterCodeData);
    Observe(EnterCodeTableResponse, &Lobby::EnterCodeDataResponse);
    Observe(SendInboxRead, &Lobby::SendInboxReadStatusData);
    Observe(ReciveInboxResponse, &Lobby::ReciveInboxResponseData);
    Observe(RefferalCodeShare, &Lobby::ShareRefferalCode);
    Observe(GetBonusTime, &Lobby::GetBonusData);
    Observe(RedeemBonus, &Lobby::GetBonusRedeemData);
    Observe(HIDE_POPUP, &Lobby::HideProgress);
    Observe(SHOW_POPUP, &Lobby::ShowProgress);
    Observe(PhotonManager::SCORE_RECEIVED, &Lobby::ScoreUpdate);
    Observe(AddBonusData, &Lobby::AddBonusCoin);
    Observe(BotNotAvailable, &Lobby::ShowBotNotAvailablePopup);
    Observe(OfferData, &Lobby::ShowGiftPopup);
    Observe(ExitToSeen, &Lobby::LogOut);
    Observe(BeforPurchageClick, &Lobby::SendBeforPurchageData);
    Observe(UpdateImage, &Lobby::UpdateAvtarImage);
    Observe(UpdateImageProfilePic, &Lobby::UpdateUserProfileImage);
    Observe(PhotonManager::PICTURE_CHANGED, &Lobby::SetUserProfileData);
    Observe(PhotonManager::REQUEST_REFUSED, &Lobby::StopWaiting);
    Observe(VideoBonus, &Lobby::GetVideoBonus);
    Observe(LoadNext, &Lobby::LoadNextAfterSelect);
}

void ChooseGameSceneScript::OnStart() {
    Instance = this;
    Service<Device>().multiTouchEnabled = false;
    Service<Device>().screenMaySleep = false;
    // Used twice: once now, and again whenever the language changes.
    const auto showVersion = [this] { versionText->SetText(Lang::VersionText()); };
    showVersion();
    Lang::OnLanguageChanger.Add(this, showVersion);

    Variations.clear();
    TableType.clear();
    BalanceMsg = "You don't have enough chips to play game. \nPlease contact to Support Team.";
    // Play waits for the player's data, and the wait text is put up to cover that time.
    IsEnable = false;
    StartRoutine(ShowWaitText());
    Scroll->SetHorizontalPosition(kStripStartPosition);
    // Read after the strip has been moved, so that it records the starting place.
    ScrollPosition = Scroll->Position();

    RenewSocialLogin();
    GameControllerInstance = GameController::Instance;
    GameControllerInstance->AttachScene(this);

    InitViews();
    SetUserProfileData();
    ShowEntriesOfAccount();
    VLog::clearLogFile();
    CheckForConnection();
    CheckVersion();
    // The stored 1 is reset after the popup, so the message appears once and not at every start.
    if (PlayerConfig::GetBotAvailabilioty() == 1) {
        ShowBotNotAvailablePopup();
        PlayerConfig::SaveBotAvailabilioty(0);
    }

    SoundManager::instance->StartAudioClickSound();
    UnmuteEverything();
    WinLossEvent();
    // Without a connection the request is left out here.
    if (PhotonManager::IsConnected()) GameController::Instance->GetCommonData();
    // Emitted last, so that handlers find the views wired and the header drawn.
    emit started();
}

void ChooseGameSceneScript::InitViews() {
    WireTableButtons();
    WireWithdrawalButtons();
    ArrowClick->OnClick.Add(this, &Lobby::MoveLeaderBoard);
    ArrowClick2->OnClick.Add(this, &Lobby::MoveLeaderBoardBack);
    BonusButton->OnClick.Add(this, &Lobby::BonusClick);
    FreeBounsButton->OnClick.Add(this, &Lobby::ShowInvitePopup);
    RateUsButton->OnClick.Add(this, &Lobby::RateUs);
    BuyCoin->OnClick.Add(this, &Lobby::ShowBuyCoin);
    VipBankButton->OnClick.Add(this, &Lobby::ShowVipClub);
    InboxButton->OnClick.Add(this, &Lobby::ShowInboxPopup);
    HomeButton->OnClick.Add(this, &Lobby::LoadScene);
    OnYesGuestLogoutButton->OnClick.Add(this, &Lobby::GuestLogout);
    // One button serves both purposes, and the choice is made at the tap, so it follows the
    // account as it is then.
    OnYesFacebookLoginButton->OnClick.Add(this, [this] { IsGuest() ? FacebookLogin() : Signout(); });
    ImagePanel->OnClick.Add(this, [this] { ChoosePopScripts->ShowAvtarPopup(); });
    ExitTogame->OnClick.Add(this, [] { Service<Device>().Quit(); });
    SettingButton->OnClick.Add(this, [this] {
        SoundManager::instance->StartAudioClickSound();
        ShowSettingPopups();
    });
}

void ChooseGameSceneScript::OnFixedStep() {
    const double now = Time().Now();
    // After an effect at 10.0 the next one starts on the first step later than 13.0.
    if (now - startTimeForChipAnim > kChipEffectSeconds) {
        startTimeForChipAnim = now;
        StartRoutine(GameUtils::rotateAndScaleImageEffect(ChipsIconImg));
    }
    if (now - startTimeForHammerAnim > kHammerEffectSeconds) startTimeForHammerAnim = now;
}

bool ChooseGameSceneScript::IsGuest() {
    // The flag is stored as text. "True" and "true" both count as a guest; an empty value does
    // not.
    return PlayerConfig::Player().IsGuest.compare("true", Qt::CaseInsensitive) == 0;
}

void ChooseGameSceneScript::SetUserProfileData() {
    const PlayerDataModel player = PlayerConfig::Player();
    // "42" becomes "U0042", while "12345" keeps all its digits and becomes "U12345". It is shown
    // only if the player has no PlayerName.
    const QString numberedId = "U" + player.UserID.rightJustified(kUserNumberDigits, '0');
    UserId->SetText("UserId: " + (player.PlayerName.isEmpty() ? numberedId : player.PlayerName));
    // The picture shows what the button will do, so a guest sees the sign-in one.
    FacebookLoginButton->GetComponentInChildren<Sprite>()->SetPicture(IsGuest() ? FbSigninSprite : FbSignoutSprite);

    // A score that cannot be read counts as 0. The log gets the value as it is, but the header
    // never shows less than 0: -50 appears as 0.
    const Decimal score = Decimal::TryParse(player.Score).value_or(0);
    Log::Debug("USerCoin" + score.ToString());
    UserCoin->SetText(CommonUtils::getCoinsInWord(std::max(score, Decimal())));
    UserHamer->SetText(player.Hammer);
    UserName->SetText(player.UserName);
    StartRoutine(CommonUtils::SetImageFromURL(this, player.ProfilePicUrl, UserImage));
}

void ChooseGameSceneScript::ShowEntriesOfAccount() {
    PrivateButtonHide->SetActive(!InPractice());
    SetLogoutButton();
}

void ChooseGameSceneScript::SetLogoutButton() {
    // Hidden in one case only, a guest in practice; a guest elsewhere, or a signed-in player, sees
    // it.
    WithDrawlBtn->SetActive(!IsGuest() || !InPractice());
    GuestLogoutButton->SetActive(IsGuest());
    // For a guest the login button is left as it stands, neither shown nor hidden.
    if (!IsGuest()) FacebookLoginButton->SetActive(true);
}

Routine ChooseGameSceneScript::ShowWaitText() {
    PleaseWaitBgLayer->SetActive(true);
    WaitPanel->SetActive(true);
    // The dots are written into the second child of WaitPanel, which must therefore carry a Label.
    co_await RunningDots(WaitPanel->Children().at(1)->GetComponent<Label>(), kMostWaitingDots, 1);
}

void ChooseGameSceneScript::HideWaitText() {
    PleaseWaitBgLayer->SetActive(false);
    WaitPanel->SetActive(false);
}

void ChooseGameSceneScript::LoadScene() {
    Log::Debug("HomeScreen");
    Engine::Get().LoadScene(Scenes::GAME_MENU);
}
