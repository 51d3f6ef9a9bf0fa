#pragma once

#include "game/states/BaseGameState.h"

// The pause between two hands: the players stay seated while a countdown runs.
class NextGameWaitState : public BaseGameState {
    Q_OBJECT

public:
    void Enter() override;
    void Exit() override;
    void PlayerJoin(int PlayerPos, int PhotonID, const QString& UserName) override;

    Routine NextGameWaitTime(float seconds);
    void StartNextGame();
};
