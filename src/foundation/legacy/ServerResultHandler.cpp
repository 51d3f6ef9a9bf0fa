/*
 * Registers one object for all three kinds of report, then turns connection, join and login
 * results into serverResult calls on the current screen, told apart by the result type. A failed
 * connection also raises an alert; closing it either leaves the table for the menu or connects
 * again, and a new failure starts the round afresh. currentScene has to point at a live screen
 * before any report arrives.
 */
#include "foundation/legacy/ServerResultHandler.h"

#include "foundation/legacy/AlertPopup.h"
#include "foundation/legacy/GameNetworkManager.h"
#include "foundation/legacy/GameUtils.h"
#include "foundation/legacy/LoadingView.h"
#include "foundation/records/GameConstants.h"
#include "foundation/records/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"

REGISTER_COMPONENT(ServerResultHandler)

void ServerResultHandler::OnStart() {
    GameNetworkManager::setDelegate(this, this, this);
}

bool ServerResultHandler::connectToServer() {
    return GameNetworkManager::conncectToServer();
}

void ServerResultHandler::serverConnectionSuccessCallBack(bool /*connected*/) {
    // The screen has no handle to the cover, and could not take it down.
    GameUtils::hideLoader(loadingView);
    currentScene->serverResult({}, GameConstants::RESULT_SERVER_CONNECTION, false, {}, 0);
}

void ServerResultHandler::serverConnectionFailedCallBack(const QString& message) {
    const RoomClient& client = Service<RoomClient>();
    if (client.IsConnecting() && client.IsConnected()) return;
    const Ref<SceneObject> alert = GameUtils::showAlert(currentScene->Object(), message);
    // showAlert has already given this button a handler that hides the popup. This second handler
    // adds what happens next.
    alert->GetComponent<AlertPopup>()->btnOk->OnClick.Add(this, &ServerResultHandler::OnAlertClosed);
    currentScene->serverResult({}, GameConstants::RESULT_SERVER_CONNECTION, true, {}, 0);
}

void ServerResultHandler::clientJoinedGame(bool success, const QString& message, int errorCode) {
    // The screen expects an error flag, hence the negation: a successful join arrives as error =
    // false.
    currentScene->serverResult({}, GameConstants::RESULT_JOINED_ROOM, !success, message, errorCode);
}

void ServerResultHandler::loginResultCallBack(const TextDictionary& result, bool error) {
    currentScene->serverResult(result, GameConstants::RESULT_CREATE_PROFILE_API, error, {}, 0);
}

void ServerResultHandler::OnAlertClosed() {
    // The cover of the previous attempt goes first, so repeated failures do not pile covers up.
    GameUtils::hideLoader(loadingView);
    // Matches the class name held by Qt's meta-object, subclasses included. Renaming the class
    // without changing this string would send a table down the reconnecting path.
    if (currentScene->inherits("TeenPattiScene")) {
        Service<RoomClient>().LeaveRoom();
        Engine::Get().LoadScene(Scenes::GAME_MENU);
        currentScene->Object()->Destroy();
        // Without this return, the handler would go on to reconnect from a screen it has just
        // destroyed.
        return;
    }
    if (showLoader) {
        loadingView = GameUtils::showLoader(currentScene->Object());
        loadingView->GetComponent<LoadingView>()->loadingText->SetText("connecting to server,please wait...");
    }
    connectToServer();
}
