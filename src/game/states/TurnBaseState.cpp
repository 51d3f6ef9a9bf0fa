/*
 * Runs the turn timer from Enter to Exit, provided Game names a seat.
 */
#include "game/states/TurnBaseState.h"

void TurnBaseState::Enter() {
    SeatTurn::Enter();
    PlayerPosition = Game->GetPlayerTurnPosition();
    if (PlayerPosition != kNoSeat) StartTimer();
}

void TurnBaseState::Exit() {
    SeatTurn::Exit();
    Stop();
}
