/*
 * Sets up the table scene and steers it from one state to the next. OnCreate builds the game and
 * the seven seats, OnEnable subscribes to popup, card and lobby events, and OnStart then attaches
 * to PhotonManager and calls StartGame, which looks for a room unless the lobby has already
 * entered one. Game holds the limits and the dealer's position, PlayerContainer the seats.
 * Routines given to EndWithHand are stopped together by AbandonHand. With TEST set, a made-up
 * table replaces the network.
 */
#include "game/TeenPattiController.h"

#include <ranges>

#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "game/states/CardCompareState.h"
#include "game/states/HiddenState.h"
#include "game/states/NextGameWaitState.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/SetPlayersState.h"
#include "game/states/TurnBaseState.h"
#include "lobby/LobbyNotifications.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "table/chat/ChatPopup.h"
#include "table/popups/MenuPopup.h"

REGISTER_COMPONENT(TeenPattiController)

namespace {

const QColor kVisibleChips(255, 255, 0, 255);
// Alpha 0 makes the chips invisible while the seat's text object stays in place.
const QColor kHiddenChips(0, 0, 0, 0);

// The table of the test mode.
constexpr std::array kTestActors{1, 2, 2};
constexpr int kTestChips = 4000;
constexpr int kTestBlindLimit = 4;
constexpr int kTestChaalLimit = 1000;
constexpr int kTestBoot = 200;
constexpr int kTestPotLimit = 15000;
constexpr int kTestPauseStep = 26;
constexpr int kTestResumeStep = 30;

}  // namespace

void TeenPattiController::OnCreate() {
    Instance = this;
    Game = std::make_shared<TeenPattiGame>();
    if (GameController::Instance) GameType = GameController::Instance->TypeOfGame;
    AvailablePlayers = {PlayerController0, PlayerController1, PlayerController2, PlayerController3,
                        PlayerController4, PlayerController5, PlayerController6};
    // The member has the name of its type, so the type needs the leading ::.
    PlayerContainer = std::make_shared<::PlayerContainer>(AvailablePlayers);
}

void TeenPattiController::OnEnable() {
    Observe(MenuPopup::EXIT_LOBBY, &TeenPattiController::ExitLobby);
    Observe(CardCompareState::WINNER_DECLATED_EVENT, &TeenPattiController::WinnerDeclaredEvent);
    Observe(MyPlayerController::CARD_SEE, &TeenPattiController::CardSeeEvent);
    Observe(ChatPopup::SEND_MESSAGE, &TeenPattiController::SendMessageButoonClick);
    Observe(MenuPopup::SWITCH_TABLE, &TeenPattiController::SwitchTable);
    Observe(LobbyNotifications::UpdateUserData, &TeenPattiController::UpdateUserprofileData);
    Service<RoomClient>().AddEventListener(*this);
}

void TeenPattiController::OnStart() {
    // Leaves before the attach and StartGame, so the test table joins no room.
    if (TEST) {
        StartTestMode();
        return;
    }
    PhotonInstance = PhotonManager::Instance;
    // Attached first, because StartGame can go straight on to join a room.
    PhotonInstance->Attach(this);
    StartGame();
}

void TeenPattiController::OnDisable() {
    StopObserving();
    Service<RoomClient>().RemoveEventListener(*this);
}

void TeenPattiController::StartGame() {
    Bots->clear();
    BotsReady = false;
    // Reads and clears the flag in one step, so an invitation counts for one StartGame and the
    // next search is an ordinary one.
    const bool invited = std::exchange(GameController::Instance->invite, false);
    if (invited) AdoptInvitingTable();
    // The lobby leaves this set for the next table, whose badge would then name a variation that is not played.
    if (GameType != GameType::PRIVATE_TABLE)
        GameController::Instance->IsDealerVariation = GameType == GameType::VARIATION;
    ChangeState<HiddenState>()->SetWaitMessage("Searching new players...");

    // The lobby has already entered the room of a private table or of an invitation.
    if (GameType != GameType::PRIVATE_TABLE && !invited) JoinGame();
}

void TeenPattiController::StartTeenPatti() {
    ChangeState<HiddenState>();
}

void TeenPattiController::tableRulesEvent() {
    const bool visible = PlayerConfig::getTableRules().value().IsCoinVisibleOnTable;
    // Skips seat 0, the local player's, whose chips keep their colour.
    for (const auto& seat : AvailablePlayers | std::views::drop(1)) {
        seat->PlayerScore->SetColor(visible ? kVisibleChips : kHiddenChips);
    }
}

void TeenPattiController::ShowDealerBadge() {
    if (Game->DealerPos == ::PlayerContainer::kNoPosition) return;
    if (const auto seat = PlayerContainer->Get(Game->DealerPos)) seat->SetDealer(true);
}

bool TeenPattiController::IsWaiting() const {
    return Current<HiddenState>() || Current<NextGameWaitState>();
}

// Returns the handle it was given, so a caller can start, register and keep a routine in one
// expression.
RoutineHandle TeenPattiController::EndWithHand(RoutineHandle routine) {
    handRoutines_.Add(routine);
    return routine;
}

// Drops the stake along with the routines, so neither carries over into the next hand.
void TeenPattiController::AbandonHand() {
    handRoutines_.StopAll();
    ownStake_.reset();
}

// Looks again after each removal, so DestroyComponent must take the state out of FindState's reach
// at once, or the loop wouldn't end.
void TeenPattiController::DestroyTurnStates() {
    while (TurnBaseState* state = FindState<TurnBaseState>()) state->DestroyComponent();
}

void TeenPattiController::getplayergamehistoryRPC() {
    if (!Game->photonUserData) return;
    PhotonManager::WebRPC(WebRpcConstants::GET_PLAYER_GAME_HISTORY,
                          {{"UserId", Game->photonUserData->DbUserId}, {"RoomName", Game->RoomName}});
}

void TeenPattiController::UpdateUserprofileData(const Notification& answer) {
    const auto& score = answer.As<JsonUtils::GetScorePojo>();
    // Unreadable points leave both chips and hammers as they were.
    if (!Decimal::TryParse(score.Points)) return;
    // The points include the chips that stay in the bank.
    const Decimal inBank = Decimal::TryParse(PlayerConfig::Player().Difference).value_or(0);
    // With points of 5000 and a Difference of 1200 the seat shows 3800; a Difference that isn't a
    // number counts as 0.
    PlayerController0->SetScore(Decimal::Parse(score.Points) - inBank);
    PlayerController0->SetHammers(Decimal::Parse(score.Hammer).ToInt64());
}

void TeenPattiController::StartTestMode() {
    ChangeState<HiddenState>();
    PlayerContainer->SetOffset(0);
    for (int position = 0; const int actor : kTestActors) PlayerContainer->AddActivePlayer(position++, actor);
    PlayerController0->IsLocalPlayer = true;
    for (const auto& seat : PlayerContainer->GetActivePlayers()) seat->SetScore(kTestChips);

    Game->MaxBlind = kTestBlindLimit;
    Game->MaxChaal = kTestChaalLimit;
    Game->BootAmount = kTestBoot;
    Game->MaxPot = kTestPotLimit;
    ChangeState<SetPlayersState>();
    ChangeState<SetDealerCardsState>();
}

Routine TeenPattiController::TestRoutine() {
    // 26 - 1 puts the pause at 25 seconds; the resume follows 30 - 26 = 4 seconds later, at 29.
    co_await Seconds(kTestPauseStep - 1);
    InBackground = true;
    SendBackgroundEvent(true);
    co_await Seconds(kTestResumeStep - kTestPauseStep);
    SendBackgroundEvent(false);
}
