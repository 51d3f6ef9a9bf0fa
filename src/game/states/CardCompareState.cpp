/*
 * Turns the cards over, leaves them in view for kCompareSeconds and then moves on to WinnerState,
 * all in one hand routine, because the routine itself changes the state.
 */
#include "game/states/CardCompareState.h"

#include "game/TeenPattiController.h"
#include "game/states/WinnerState.h"
#include "server/GameController.h"

namespace {

constexpr double kCompareSeconds = 2;

}  // namespace

void CardCompareState::Enter() {
    BaseGameState::Enter();
    ReplaceActionBarByLimits();
    StartHandRoutine(CompareCards());
}

Routine CardCompareState::CompareCards() {
    co_await NextFrame();
    const std::vector<CardWinner>& winners = TableController->WinnerList;
    // With an empty winner list, or a win by everyone else folding, the other hands stay closed
    // and only the local player's own is turned.
    const bool isShown = !winners.empty() && winners.front().WinReason != CardWinner::kAllPlayerFold;
    for (const auto& seat : PlayerContainer->GetActivePlayers()) {
        seat->HideState();
        if (isShown || IsLocal(seat)) seat->StartSeeCardAnimation();
    }
    GameController::Instance->IsPack = false;

    co_await Seconds(kCompareSeconds);
    Controller->ChangeState<WinnerState>();
}
