/*
 * Reveals each active seat, then fills in its profile by PhotonID.
 */
#include "game/states/SetPlayersState.h"

void SetPlayersState::Enter() {
    BaseGameState::Enter();
    for (const auto& seat : PlayerContainer->GetActivePlayers()) {
        seat->Show();
        SetUserData(seat->PhotonID, *seat);
    }
}
