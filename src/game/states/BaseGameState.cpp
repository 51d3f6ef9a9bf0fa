/*
 * Gives the table's states their shared work on seats and views. OnCreate takes the controller's
 * objects, SeatNewcomer fills a place, ClearSeat and ClearTable undo the marks of a hand, and Pack
 * and Fold take a player out of it. Profiles come from the room's properties through ShowProfile.
 * The controller must already be set up when OnCreate runs, as the rest reads what is taken over
 * there.
 */
#include "game/states/BaseGameState.h"

#include "foundation/records/BotPhotonID.h"
#include "game/TeenPattiController.h"
#include "game/protocol/TableProperties.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"
#include "server/GameController.h"
#include "table/seats/DisabledState.h"

namespace {

constexpr int kNoHukumCard = 0;

}  // namespace

void BaseGameState::OnCreate() {
    Controller = GetComponent<TeenPattiController>();
    AvailablePlayers = Controller->AvailablePlayers;
    TableController = Controller->TableController;
    PlayerContainer = Controller->PlayerContainer;
    // Taken once, so a later change of the controller's kind does not reach this copy by itself;
    // ShowHukum therefore asks the controller.
    GameType = Controller->GameType;
    BotsData = Controller->Bots;
    Game = Controller->Game;
}

void BaseGameState::PlayerLeft(int GlobalPosition) {
    const Ref<PlayerController> seat = PlayerContainer->Get(GlobalPosition);
    if (!seat) return;
    seat->Hide();
    PlayerContainer->RemovePlayer(GlobalPosition);
}

void BaseGameState::PlayerJoin(int PlayerPos, int PhotonID, const QString& UserName) {
    PlayerController* seat = SeatNewcomer(PlayerPos, PhotonID, UserName);
    if (!seat) return;
    // Set after SeatNewcomer, whose ClearSeat makes the seat ACTIVE and undoes the dimming; the
    // newcomer is then marked as a guest and dimmed.
    seat->PlayerType = TeenPattiGame::GUEST;
    Dim(*seat);
}

RoutineHandle BaseGameState::StartHandRoutine(Routine routine) {
    // Registers the routine with the controller, so that it belongs to the hand; StartRoutine
    // alone would leave out that tie.
    return Controller->EndWithHand(StartRoutine(std::move(routine)));
}

void BaseGameState::ClearTable() {
    Controller->AbandonHand();
    TableController->Reset();
    Game->Reset();

    TableController->HideFooterView();
    TableController->HideHukumCard();
    TableController->HideChatViews();
    TableController->HideSideShowFrom();
    TableController->HideSideShowTo();
    TableController->HideHammerView();
    TableController->ResetCheckboxs();
    TableController->PotPanel->Reset();
    TableController->PotPanel->HidePot();
    TableController->PutSidePotsAway();
    TableController->HideAnimPot();
    TableController->HideNextGameGuestMessage();
    TableController->HideRings();

    // Only the panel's children go; the panel stays for the next stakes, and a scene without one
    // is passed over.
    if (const Ref<SceneObject> stakes = Engine::Get().Find("CoinPanel")) stakes->DestroyChildren();
}

void BaseGameState::ShowHukum(int card) {
    // The controller's kind of table follows the dealer's choice, and may still be that of an earlier hand.
    if (Controller->GameType != GameType::HUKUM || card == kNoHukumCard) return;
    TableController->ShowHukumCard();
    TableController->SetHukumCardImage(card);
}

void BaseGameState::ShowInviteCode() {
    // Not our own kind of table, which follows the dealer's choice.
    if (GameController::Instance->TypeOfGame != GameType::PRIVATE_TABLE) {
        TableController->HideInvitePannel();
        return;
    }
    TableController->ShowInvitePannel();
    const QStringList prefixAndCode = GameController::Instance->RoomName.split('_');
    // A name such as "a_123" shows 123. With no underscore or more than one, the code text is left
    // as it was.
    if (prefixAndCode.size() == 2) TableController->SetInviteCode(prefixAndCode.last());
}

void BaseGameState::ShowLimits() {
    TableController->ShowGameLimitView(Game->MaxBlind, Game->MaxChaal, Game->BootAmount, Game->MaxPot);
}

void BaseGameState::CloseActionBar() {
    TableController->HidePackButton();
    TableController->HideChaalAmountView();
    TableController->HideChaalButton();
}

void BaseGameState::ReplaceActionBarByLimits() {
    CloseActionBar();
    ShowLimits();
}

// Resets play state and marks, but leaves position, PhotonID and profile alone, so a seat can be
// cleared with its player still on it.
void BaseGameState::ClearSeat(PlayerController& seat) {
    seat.PlayerType = TeenPattiGame::ACTIVE;
    seat.IsBot = false;
    seat.ChaalType = TeenPattiGame::BLIND;
    seat.PreviousChaal = -1;
    seat.GetComponent<DisabledState>()->ActiveState();
    seat.HideChaalAmountView();
    seat.StopAnimation();
    seat.ResetCardAnimator();
    seat.ResetCardImages();
    seat.HideCardsPanel();
    seat.HideHammer();
    seat.HideShowView();
    seat.SetDealer(false);
    seat.HideState();
    seat.HideWaveView();
    seat.HideWinnerTextImage();
    seat.HideWinnerWheal();
    seat.HideStarAnim();
}

void BaseGameState::VacateSeats() {
    for (const auto& seat : AvailablePlayers) {
        ClearSeat(*seat);
        seat->Hide();
    }
}

void BaseGameState::Dim(PlayerController& seat) {
    seat.GetComponent<DisabledState>()->DeActiveState();
}

PlayerController* BaseGameState::SeatNewcomer(int position, int actor, const QString& userName) {
    // An actor who is not in the room changes nothing, and the caller gets null.
    if (!Service<RoomClient>().FindPlayer(actor)) return nullptr;

    const Ref<PlayerController> seat = PlayerContainer->Get(position);
    // Whoever sat here earlier in the hand has left cards and marks behind.
    ClearSeat(*seat);
    // The dealer gives out only free places: one still taken here is a leave that was missed in the background.
    PlayerContainer->RemovePlayer(position);
    PlayerContainer->AddGuestPlayer(position, actor);
    seat->GlobalPosition = position;
    seat->PhotonID = actor;
    seat->InBackground = false;
    seat->Show();
    // Must follow ClearSeat, which sets IsBot to false.
    ShowProfile(actor, *seat, userName);
    ApplyScoreVisibility(*seat);
    return seat;
}

bool BaseGameState::ShowProfile(int actor, PlayerController& seat, const QString& userName) {
    const RoomClient& room = Service<RoomClient>();
    const bool isBot = BotPhotonID::IsBot(actor);
    const RoomPlayer* player = room.FindPlayer(actor);
    if (!isBot && !player) return false;

    // A bot's profile is read from a room property, another player's from their own properties.
    const RoomValue profile = isBot ? room.RoomProperty(TableProperties::kBotProperties)
                                    : player->properties.value(TableProperties::kProfile);
    seat.IsBot = isBot;
    // One player's broken profile must not keep the others from being seated.
    if (!profile.Text().isEmpty()) {
        Guarded("ShowProfile", [&] { seat.SetData(Json::Read<PlayerDataModel>(profile.Text()), userName); });
    }
    // True even when the profile is empty or unreadable; false is only for an actor who is neither
    // a bot nor in the room.
    return true;
}

void BaseGameState::ApplyScoreVisibility(PlayerController& seat) const {
    // Relies on the order of GameType: kinds numbered from NORMAL_TABLE to JOKER_TABLE hide the
    // score.
    const bool hidden = GameType >= GameType::NORMAL_TABLE && GameType <= GameType::JOKER_TABLE;
    hidden ? seat.HidePlayerScore() : seat.ShowPlayerScore();
}

void BaseGameState::Pack(int position) {
    const Ref<PlayerController> seat = PlayerContainer->Get(position);
    seat->ResetCardImages();
    // Set before Fold, which does not touch this flag; Fold called directly leaves IsPack as it
    // was.
    if (IsLocal(seat)) GameController::Instance->IsPack = true;
    Fold(position);
}

void BaseGameState::Fold(int position) {
    const Ref<PlayerController> seat = PlayerContainer->Get(position);
    seat->PlayerType = TeenPattiGame::PACK;
    Dim(*seat);
    PlayerContainer->PackPlayer(position);

    seat->HideSeeCardsobject();
    seat->ShowPackObject();
    seat->StartPackCardAnimation();
    // The seats of others need no more; the action bar belongs to the local player.
    if (!IsLocal(seat)) return;
    seat->HideSeeCardsButton();
    ReplaceActionBarByLimits();
}
