#pragma once

#include "game/states/BaseGameState.h"

// Folds the seat that the dealer has named.
class PackState : public BaseGameState {
    Q_OBJECT

public:
    void Enter() override;

    Routine PackPlayer();
};
