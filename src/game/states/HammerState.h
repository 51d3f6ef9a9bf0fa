#pragma once

#include "game/states/BaseGameState.h"

// A paid side show that cannot be refused. The dealer does the comparing.
class HammerState : public BaseGameState {
    Q_OBJECT

public:
    void Enter() override;
    void Exit() override;
    void PlayerLeft(int GlobalPosition) override;

    void Stop();
    void ShowWinner(int winnerPosition);
    void PackPlayer(int position) { Fold(position); }
    Routine ThrowHammer();

    int FromPosition = kNoSeat;
    int ToPosition = kNoSeat;
    int MyPos = kNoSeat;

private:
    bool Involves(int position) const { return position == FromPosition || position == ToPosition; }

    RoutineHandle sequence_;
};
