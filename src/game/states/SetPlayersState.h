#pragma once

#include "game/states/BaseGameState.h"

// Shows the players of a new hand, and waits for the cards.
class SetPlayersState : public BaseGameState {
    Q_OBJECT

public:
    void Enter() override;

    void SetUserData(int actor, PlayerController& seat) { ShowProfile(actor, seat); }
};
