/*
 * Covers the player's account in the lobby: picture, shop and inbox popups, social login,
 * sign-out, purchases and push messages. Popups open first and their contents are requested
 * afterwards through GameController, while account calls go through PhotonManager with the stored
 * user id. The player record in PlayerConfig is the shared state: handlers read a copy, change it
 * and save it whole. Both ways of signing out end in LogOut, which clears that record before it
 * asks for the login scene.
 */
#include "lobby/ChooseGameSceneScript.h"

#include "foundation/CommonUtils.h"
#include "foundation/cipher/Encoder.h"
#include "foundation/records/Scenes.h"
#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedLogin.h"
#include "foundation/saved/SavedText.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/StorePage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"
#include "server/PhotonManager.h"
#include "server/Utils.h"

namespace {
constexpr double kPurchaseCheckSeconds = 2;
const QString kTableSummaryKey = "winloss_data";
}  // namespace

// Raises the loading overlay that UpdateUserProfileImage takes down once the picture is stored; a
// refusal ends the wait in StopWaiting.
void ChooseGameSceneScript::UpdateAvtarImage(const Notification& avatar) {
    GameController::Instance->UpdateUserImage(avatar.As<JsonUtils::AvtarPojo>().Image);
    ShowProgress();
}

void ChooseGameSceneScript::UpdateUserProfileImage(const Notification& avatar) {
    ChoosePopScripts->hideAvtarPopup();
    PlayerDataModel player = PlayerConfig::Player();
    player.ProfilePicUrl = avatar.As<JsonUtils::AvtarPojo>().Image;
    PlayerConfig::SavePlayerData(player);
    StartRoutine(CommonUtils::SetImageFromURL(this, player.ProfilePicUrl, UserImage));
    HideProgress();
}

void ChooseGameSceneScript::ShowBuyCoin() {
    ChoosePopScripts->ShowBuyPopup();
    GameController::Instance->GetBuyPlane();
}

void ChooseGameSceneScript::ShowVipClub() {
    ChoosePopScripts->ShowVipPopup();
    GameController::Instance->GetBuyPlane();
}

void ChooseGameSceneScript::ShowInboxPopup() {
    ChoosePopScripts->ShowInboxPopup();
    GameController::Instance->GetInbox();
}

void ChooseGameSceneScript::RateUs() {
    SoundManager::instance->playButtonClick();
    OpenStorePage();
}

void ChooseGameSceneScript::RenewSocialLogin() {
    // Assigning a new controller destroys the one held before, and init has to run on the new one
    // before FacebookLogin or Signout uses it.
    FBController = std::make_unique<::FBController>();
    FBController->init();
}

void ChooseGameSceneScript::FacebookLogin() {
    // The overlay goes up inside this callback and not when the login starts, so a login that
    // never reaches it leaves the lobby usable.
    const auto link = [this](const QString& id, const QString& name, const QString& email, const QString& picture) {
        ShowProgress();
        SavedLogin::SaveSocialAccount({id, name, email, picture});
        GameControllerInstance->FacebookLogin(id, name, email, picture);
    };
    FBController->StartFacebookLogin(link, [] {});
}

void ChooseGameSceneScript::Signout() {
    FBController->Facebooklogout();
    LogOut();
}

void ChooseGameSceneScript::GuestLogout() {
    LogOut();
}

void ChooseGameSceneScript::LogOut() {
    PlayerConfig::Clear();
    Engine::Get().LoadScene(Scenes::LOGIN_SCENE);
}

void ChooseGameSceneScript::getStatement() {
    Service<Device>().OpenUrl("http://" + Utils::getServerAddress() + "/privacypolicy/PlayerAccountHistory?e=" +
                              Encoder::Encrypt(PlayerConfig::Player().UserID));
}

void ChooseGameSceneScript::changePasswordRpc(WebRpcParams request) {
    Log::Debug("changePasswordRpc");
    // The request is a copy, so setting the id here overrides one the caller may have put in and
    // leaves the caller's own map unchanged.
    request["UserId"] = PlayerConfig::Player().UserID;
    PhotonManager::WebRPC(WebRpcConstants::CHANGE_PASSWORD, request);
}

void ChooseGameSceneScript::getplayergamehistory() {
    Log::Debug("getplayergamehistory");
    PhotonManager::WebRPC(WebRpcConstants::GET_PLAYER_GAME_HISTORY,
                          {{"UserId", PlayerConfig::Player().UserID}, {"RoomName", ""}});
}

void ChooseGameSceneScript::SendBeforPurchageData(const Notification& plan) {
    isBeforPurchage = true;
    // A payload that is not a QString, or an empty plan id, sends nothing.
    const QString* planId = plan.TryAs<QString>();
    if (planId && !planId->isEmpty()) GameController::Instance->SendBuyPlane(*planId, "");
}

// Looks for a stored purchase until one has been sent. While connected it looks every 2 seconds,
// and while offline it tests the connection each frame. isReverify belongs to the scene, so a
// routine started after a successful send ends after its first frame.
Routine ChooseGameSceneScript::ReVerifyAppPurchage() {
    co_await NextFrame();
    while (!isReverify) {
        if (PhotonManager::IsConnected()) {
            if (const auto purchase = PlayerConfig::GetIAPData(); purchase && !purchase->PlanId.isEmpty()) {
                GameController::Instance->SendBuyPlane(purchase->PlanId, purchase->ReceptDetail);
                isReverify = true;
            }
            co_await Seconds(kPurchaseCheckSeconds);
        }
        co_await NextFrame();
    }
}

void ChooseGameSceneScript::WinLossEvent() {
    if (const auto visit = Json::TryRead<JsonUtils::ActorPlayedHistory>(SavedText(kTableSummaryKey))) {
        winLossView->winValue->SetText(visit->TotalWin.ToString());
        winLossView->betValue->SetText(visit->TotalBet.ToString());
        // The result is winnings less stakes: 300 won on bets of 500 shows -200.
        winLossView->finalValue->SetText((visit->TotalWin - visit->TotalBet).ToString());
        winLossView->SetActive(true);
    }
    // The stored text is overwritten even when it could not be read as a summary.
    SaveText(kTableSummaryKey, "");
}

void ChooseGameSceneScript::HandleNotificationReceived(const PushNotification& notification) {
    Log::Debug(notification.body);
    // Without additional data the loop runs over an empty temporary, which the range-for keeps
    // alive until it ends.
    for (const auto& [key, json] : notification.additionalData.value_or(PushNotification::Data())) {
        // The values are JSON text, so a boolean arrives as true and a string as "true" with its
        // quotes; both count as a logout.
        if (key == "logout" && (json == "true" || json == "\"true\"")) Post(ExitToSeen);
    }
}
