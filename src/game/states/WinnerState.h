#pragma once

#include "game/states/BaseGameState.h"

// Hands each pot to its winner, and then starts the countdown.
class WinnerState : public BaseGameState {
    Q_OBJECT

public:
    void Enter() override;
    void Exit() override;
    void PlayerLeft(int GlobalPosition) override;
    void PlayerJoin(int PlayerPos, int PhotonID, const QString& UserName) override;

    Routine ShowAnim();
    void StartNextGame();

private:
    Routine Present(CardWinner winner);

    RoutineHandle presentation_;
};
