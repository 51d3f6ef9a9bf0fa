/*
 * Clears the old hand and its occupants first, then shows the local player's seat and fills it
 * from PlayerConfig; Exit hides both the message and that seat.
 */
#include "game/states/HiddenState.h"

#include "foundation/saved/PlayerConfig.h"

void HiddenState::Enter() {
    BaseGameState::Enter();
    PlayerContainer->Reset();
    ClearTable();
    TableController->ShowGameMode();
    ShowInviteCode();
    VacateSeats();

    TableController->ShowNextGameMessage();
    SetWaitMessage("Please Wait...");
    AvailablePlayers.front()->Show();
    AvailablePlayers.front()->SetData(PlayerConfig::Player(), {});
}

void HiddenState::Exit() {
    BaseGameState::Exit();
    TableController->HideNextGameMessage();
    AvailablePlayers.front()->Hide();
}
