/*
 * Tidies the table after a hand, hides the seats without an occupant, and counts down to
 * SendGameCompleteEvent, which is sent only where isValidUser() holds. Players who join meanwhile
 * are seated at once.
 */
#include "game/states/NextGameWaitState.h"

#include "game/TeenPattiController.h"
#include "platform/engine/Memory.h"

namespace {

constexpr float kCountdownSeconds = 5;
const QString kCountdownText = "Next game start shortly, Please wait...";

}  // namespace

void NextGameWaitState::Enter() {
    BaseGameState::Enter();
    ReturnFreeMemory();
    ClearTable();
    TableController->ShowNextGameMessage();
    ShowInviteCode();
    for (const auto& seat : AvailablePlayers) {
        ClearSeat(*seat);
        if (!PlayerContainer->IsOccupant(seat)) seat->Hide();
    }
    StartHandRoutine(NextGameWaitTime(kCountdownSeconds));
}

void NextGameWaitState::Exit() {
    BaseGameState::Exit();
    TableController->HideNextGameMessage();
    for (const auto& seat : AvailablePlayers) seat->Hide();
}

void NextGameWaitState::PlayerJoin(int PlayerPos, int PhotonID, const QString&) {
    SeatNewcomer(PlayerPos, PhotonID, {});
}

Routine NextGameWaitState::NextGameWaitTime(float seconds) {
    // From 5 the texts show 5, 4, 3 and 2 for one second each. At 1 the loop ends, so
    // StartNextGame runs after four seconds, not five.
    for (; seconds > 1; --seconds) {
        TableController->SetWaitMessage(kCountdownText + QString::number(seconds));
        co_await Seconds(1);
    }
    TableController->SetWaitMessage("Game start shortly, Please wait...");
    StartNextGame();
}

void NextGameWaitState::StartNextGame() {
    if (PlayerContainer->isValidUser()) Controller->SendGameCompleteEvent();
}
