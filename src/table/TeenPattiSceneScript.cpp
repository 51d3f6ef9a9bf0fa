/*
 * Runs what surrounds the game in the table scene: buttons and the back key open popups, and
 * notifications save the score, log the player out or report a purchase. OnStart wires the
 * buttons, while the observing starts in OnEnable and stops in OnDisable. Popups are reached
 * through PopHandlerInstance, and the player's saved data through PlayerConfig.
 */
#include "table/TeenPattiSceneScript.h"

#include "foundation/records/Scenes.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyNotifications.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"
#include "table/ITableGame.h"

REGISTER_COMPONENT(TeenPattiSceneScript)

void TeenPattiSceneScript::OnEnable() {
    Observe(UpdateUserData, &TeenPattiSceneScript::SaveScore);
    Observe(LobbyNotifications::ExitToSeen, &TeenPattiSceneScript::LogOut);
    Observe(LobbyNotifications::BeforPurchageClick, &TeenPattiSceneScript::ReportPurchase);
}

void TeenPattiSceneScript::OnStart() {
    // A player may wait through the turns of others without touching the screen, so it is kept on.
    Service<Device>().screenMaySleep = false;
    OnTap(*MenuButton, [this] { OpenMenu(); });
    OnTap(*ChatButton, [this] { PopHandlerInstance->ShowChatPopup(); });
    OnTap(*SettingButton, [this] { PopHandlerInstance->ShowSettingPopup(); });
    OnTap(*InformationButton, [this] {
        PopHandlerInstance->ShowInformationPopup(static_cast<int>(GetComponent<ITableGame>()->TableKind()));
    });
    BuyButton->OnClick.Add(this, [this] {
        PopHandlerInstance->ShowBuyPopup();
        GameController::Instance->GetBuyPlane();
    });
}

void TeenPattiSceneScript::OnFrame() {
    if (Engine::Get().BackKeyDown()) OpenMenu();
}

void TeenPattiSceneScript::OnTap(Button& button, std::function<void()> open) {
    // The function is captured by value, because the tap comes after this call has returned.
    button.OnClick.Add(this, [open] {
        SoundManager::instance->StartAudioClickSound();
        open();
    });
}

void TeenPattiSceneScript::OpenMenu() {
    // Without a game beside this component, both the menu button and the back key do nothing.
    if (!GetComponent<ITableGame>()) return;
    // The game's own kind of table follows the dealer's choice, and so forgets that the table is private.
    PopHandlerInstance->ShowMenuPopup(GameController::Instance->TypeOfGame == GameType::PRIVATE_TABLE);
}

void TeenPattiSceneScript::SaveScore(const Notification& notification) {
    const auto& score = notification.As<JsonUtils::GetScorePojo>();
    PopHandlerInstance->hideBuyPopup();
    // The buy popup closes either way, but a text that is no number is not saved: the table reads
    // the saved score with Decimal::Parse and counts on a number there.
    if (!Decimal::TryParse(score.Points)) return;
    // The whole record is read, changed and written back, so that its other fields keep their
    // values.
    PlayerDataModel player = PlayerConfig::Player();
    player.Score = score.Points;
    player.Hammer = score.Hammer;
    PlayerConfig::SavePlayerData(player);
}

void TeenPattiSceneScript::LogOut() {
    Service<RoomClient>().LeaveRoom();
    // Cleared before the login scene loads, so that it does not start with the old player's data.
    PlayerConfig::Clear();
    Engine::Get().LoadScene(Scenes::LOGIN_SCENE);
}

void TeenPattiSceneScript::ReportPurchase(const Notification& notification) {
    const auto& planId = notification.As<QString>();
    if (!planId.isEmpty()) GameController::Instance->SendBuyPlane(planId, {});
}
