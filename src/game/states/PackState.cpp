#include "game/states/PackState.h"

#include "game/TeenPattiController.h"
#include "server/GameController.h"

void PackState::Enter() {
    BaseGameState::Enter();
    StartHandRoutine(PackPlayer());
}

Routine PackState::PackPlayer() {
    if (const int position = Game->PackedPlayerPosition; position != kNoSeat) {
        const Ref<PlayerController> seat = PlayerContainer->Get(position);
        seat->ResetCardImages();
        if (IsLocal(seat)) GameController::Instance->IsPack = true;
        Fold(position);
    }
    co_await NextFrame();
    if (PlayerContainer->isValidUser()) Controller->SendPackTurnEvent();
}
