/*
 * Folds the seat in PackedPlayerPosition, if one is set, and a frame later sends the pack turn
 * event where isValidUser() holds.
 */
#include "game/states/PackState.h"

#include "game/TeenPattiController.h"

void PackState::Enter() {
    BaseGameState::Enter();
    StartHandRoutine(PackPlayer());
}

Routine PackState::PackPlayer() {
    if (Game->PackedPlayerPosition != kNoSeat) Pack(Game->PackedPlayerPosition);
    co_await NextFrame();
    if (PlayerContainer->isValidUser()) Controller->SendPackTurnEvent();
}
