#include "lobby/ChooseGameSceneScript.h"

#include "lobby/StoredAnswers.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"
#include "server/PhotonManager.h"

namespace {

constexpr double kReconnectSeconds = 5;
constexpr double kFirstRefreshSeconds = 2;
constexpr double kRefreshSeconds = 10;
constexpr int kVersionDecimals = 2;

bool IsNewerVersionOut() {
    const auto benefit = StoredEntry(&JsonUtils::CommonUserDataPojo::signupbenefit);
    const auto newest = benefit ? Decimal::TryParse(benefit->CurrentVersion) : std::nullopt;
    return newest && newest->Round(kVersionDecimals, Decimal::Midpoint::AwayFromZero) >
                         Decimal::Parse(Device::kAppVersion).Round(kVersionDecimals);
}

}  // namespace

void ChooseGameSceneScript::CheckVersion() {
    if (IsNewerVersionOut()) return ChoosePopScripts->ShowUpdatePopup();
    if (!PhotonManager::IsConnected()) return;
    StartDataRefresh();
    const auto purchase = PlayerConfig::GetIAPData();
    if (purchase && !purchase->PlanId.isEmpty()) StartRoutine(ReVerifyAppPurchage());
}

void ChooseGameSceneScript::OnPause(bool paused) {
    if (paused) return;
    if (PhotonManager::IsConnected()) StartDataRefresh();
    CheckForConnection();
}

void ChooseGameSceneScript::ServerConnected() {
    HideProgress();
    ReConnectPopup->Hide();
    StartDataRefresh();
}

// The player is no guest any more, and may be in another account with a gift of its own.
void ChooseGameSceneScript::LoginSuccessfully() {
    HideProgress();
    if (PhotonManager::IsConnected()) StartDataRefresh();
    isGift = false;
    SetUserProfileData();
    ShowEntriesOfAccount();
}

// A refused request gets no answer, and only the answer would take the loading overlay down.
void ChooseGameSceneScript::StopWaiting(const Notification& refusal) {
    // A social sign-in switches to cash as it is sent; refused, it leaves the player in the account they had.
    if (PlayerConfig::Player().UserType == GameController::kPractice) {
        GameController::Instance->GameFor = GameController::kPractice;
    }
    if (!LoginOverlay->Object()->IsActiveSelf()) return;
    HideProgress();
    ChoosePopScripts->ShowMessagePopup(refusal.As<QString>());
}

bool ChooseGameSceneScript::CheckForConnection() {
    reconnecting_.Stop();
    reconnecting_ = StartRoutine(ReconnectPhoton());
    return PhotonManager::IsConnected();
}

Routine ChooseGameSceneScript::ReconnectPhoton() {
    co_await NextFrame();
    RoomClient& rooms = Service<RoomClient>();
    if (rooms.IsConnectedAndReady()) co_return;
    if (rooms.IsConnected()) ShowProgress();

    while (!rooms.IsConnectedAndReady()) {
        if (rooms.IsConnected()) {
            co_await NextFrame();
            continue;
        }
        HideProgress();
        ReConnectPopup->Show();
        rooms.Reconnect();
        co_await Seconds(kReconnectSeconds);
    }
    HideProgress();
    ReConnectPopup->Hide();
}

// One refresh at a time: they run for as long as the lobby is open, and would pile up.
void ChooseGameSceneScript::StartDataRefresh() {
    refreshing_.Stop();
    refreshing_ = StartRoutine(GetBonus());
}

Routine ChooseGameSceneScript::GetBonus() {
    co_await Seconds(kFirstRefreshSeconds);
    while (!isBonusGet) {
        // The server's balance already holds a reward that is on show, and the header is about to count it up.
        if (PhotonManager::IsConnected() && !ChoosePopScripts->IsShowingReward()) {
            BonusOverlay->ShowProgres();
            GameController::Instance->GetUserData();
            Log::Debug("GetUserData................Call");
            co_await Seconds(kRefreshSeconds);
        }
        co_await NextFrame();
    }
}

void ChooseGameSceneScript::EnableDisableGameSceneButtons(int gameTime, const QString& /*message*/) {
    GameTime = gameTime == 1;
}

void ChooseGameSceneScript::ScoreUpdate() {
    IsEnable = true;
    HideWaitText();
    const auto score = StoredEntry(&JsonUtils::CommonUserData::Score);
    if (!score) return;

    PlayerDataModel player = PlayerConfig::Player();
    player.Score = score->Points;
    player.Hammer = score->Hammer;
    player.UserName = score->Name;
    player.PlayerId = score->PlayerId;
    player.TableCoin = score->TableCoin;
    player.CoinLength = score->CoinLength;
    Log::Debug("<color red>PlayerScoreee</color>!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!" + player.Score);
    PlayerConfig::SavePlayerData(player);
    SetUserProfileData();

    if (score->IsActive.compare("false", Qt::CaseInsensitive) == 0) {
        ChoosePopScripts->ShowBlockPopup(score->StatusMessage, score->AppPath);
    }
    if (score->IsSessionKey == "0") ChoosePopScripts->ShowBlockPopup(score->SessionError, {});
    CheckCoinLimit(score->Points);
    emit userDataArrived();
}

void ChooseGameSceneScript::UpdateUserprofileData(const Notification& score) {
    ChoosePopScripts->hideBuyPopup();
    ChoosePopScripts->hideInvalidPopupPopup();

    // A refused or garbled answer must not wipe the balance.
    const auto& balance = score.As<JsonUtils::GetScorePojo>();
    if (!Decimal::TryParse(balance.Points)) return;
    PlayerDataModel player = PlayerConfig::Player();
    player.Score = balance.Points;
    player.Hammer = balance.Hammer;
    PlayerConfig::SavePlayerData(player);
    SetUserProfileData();
}
