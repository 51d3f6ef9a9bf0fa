#pragma once

#include "game/states/BaseGameState.h"

// The idle table: only the local player, and a wait text.
class HiddenState : public BaseGameState {
    Q_OBJECT

public:
    void Enter() override;
    void Exit() override;

    void SetWaitMessage(const QString& message) { TableController->SetWaitMessage(message); }
};
