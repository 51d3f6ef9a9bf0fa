/*
 * Runs the life of the table screen: wiring its buttons, publishing the shared Instance, watching
 * the network in every frame, and leaving by the menu or by quitting. OnCreate prepares the action
 * bar and the rings, while OnStart connects further buttons and records the starting state. The
 * mute button and OnDestroy share one list of sound sources, so that what was muted here is
 * unmuted when the screen goes.
 */
#include "table/TableController.h"

#include "foundation/language/Lang.h"
#include "foundation/records/Scenes.h"
#include "foundation/saved/SavedText.h"
#include "platform/engine/Engine.h"
#include "platform/services/AudioSource.h"
#include "platform/services/Device.h"
#include "platform/services/HttpClient.h"
#include "server/GameController.h"
#include "table/TableRoom.h"

REGISTER_COMPONENT(TableController)

namespace {

// One full turn takes 3.6 seconds, which is 360 / 100.
constexpr double kSpinnerDegreesPerSecond = 100;

}  // namespace

void TableController::OnCreate() {
    InviteButton->OnClick.Add(this, &TableController::InviteForPrivateTable);
    WireActionBar();
    NameFixedVariation();
    for (Ref<SceneObject>& ring : Rings) ring = Object()->Instantiate(RingTemplate);
}

void TableController::OnStart() {
    versionText->SetText(Lang::VersionText());
    IsChaal = false;
    Service<Device>().multiTouchEnabled = false;
    SaveText(PlayerConfig::kLastScene, Scenes::TEEN_PATTI_GAME);

    GameController& app = *GameController::Instance;
    if (!app.IsDealerVariation) VariationTypeImage->SetActive(false);
    // The exchange empties the stored text as it is read, so that a later table does not show the
    // name left by this join. An empty text leaves the label as it stands.
    if (!app.GameTypeOnJoin.isEmpty()) GameType->SetText(std::exchange(app.GameTypeOnJoin, {}));
    Instance = this;
    InitPosition = ReturnChips->Position();

    const std::pair<Button*, void (TableController::*)()> handlers[] = {
        {Withdraw, &TableController::WithdrawProcess},
        {Cancel, &TableController::CancelWithdrawPopup},
        {Ok, &TableController::CloseWithdrawPopup},
        {InfoPopupExit, &TableController::CloseInfoPopup},
        {SelectJoker, &TableController::jokerSelected},
        {SelectAK47, &TableController::AK47Selected},
        {SelectMuflis, &TableController::MuflisSelected},
        {SelectLowerJoker, &TableController::LowerJokerSelected},
        {SelectUpperJoker, &TableController::UpperJokerSelected},
        {ExitGame, &TableController::OnGameExit},
        {ArrowClick, &TableController::MoveLeaderBoard},
        {ArrowClick2, &TableController::MoveLeaderBoardBack},
        {FriendRequest, &TableController::SendRequest},
        {Accept, &TableController::AcceptRequest},
        {Reject, &TableController::RejectRequest},
        {MuteButton, &TableController::MuteGamePlay},
        {SendButton, &TableController::OnClickSendButton},
    };
    for (const auto& [button, handler] : handlers) button->OnClick.Add(this, handler);
    IsAK47 = false;
    isGameMute = false;
}

void TableController::OnFrame() {
    if (Service<HttpClient>().Reachability() == NetworkReachability::NotReachable) {
        ShowConnectionLost();
        // Scaling by the frame time keeps the speed equal at any frame rate: a frame of 0.02 s
        // turns it by -2 degrees. Angles count counter-clockwise, so the spinner runs clockwise.
        LoaderConnectionLost->Rotate(-kSpinnerDegreesPerSecond * Time().DeltaTime());
    } else {
        HideConnectionLost();
    }
    // The saved choice is read again in every frame, so a change to it reaches the screen at the
    // next frame without a notification.
    VaraitionTablePlaying(SavedText(kVariationPreference));
}

// The sound sources outlive the scene, and the button that unmutes them does not.
void TableController::OnDestroy() {
    for (const Ref<AudioSource>& source : audio_source) {
        if (source) source->mute = false;
    }
}

void TableController::Reset() {
    SetStake(0);
    ResetPot();
    // The stake and the pot are cleared even when no game runs; only the turn states need one.
    if (const Ref<ITableGame> game = Game()) game->DestroyTurnStates();
}

void TableController::OnGameExit() {
    TableRoom::AskToLeave();
    // This stands before Quit so that the request to leave is not still waiting to be sent when
    // the program ends.
    Service<RoomClient>().Flush();
    Service<Device>().Quit();
}

void TableController::OnLeaveButton() {
    RoomClient& room = Service<RoomClient>();
    // Outside a room the tap has no effect at all: the menu is not loaded either.
    if (!room.InRoom()) return;
    room.LeaveRoom();
    LoadGameMenuScene();
}

void TableController::LoadGameMenuScene() {
    Engine::Get().LoadScene(Scenes::GAME_MENU);
}

void TableController::ShowProgress() {
    Overlay->ShowProgres();
}

void TableController::HideProgress() {
    Overlay->HideProgress();
}

void TableController::GetPlayerGameHistory() {
    Game()->getplayergamehistoryRPC();
}

void TableController::MuteGamePlay() {
    isGameMute = !isGameMute;
    MuteButtonRedImage->SetActive(isGameMute);
    // The list is taken anew at each press, so that sources which appeared since the last press
    // are covered too.
    audio_source = AudioSource::All();
    for (const Ref<AudioSource>& source : audio_source) source->mute = isGameMute;
}
