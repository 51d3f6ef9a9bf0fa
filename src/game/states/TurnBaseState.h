#pragma once

#include "game/states/SeatTurn.h"

// The turn of another player.
class TurnBaseState : public SeatTurn {
    Q_OBJECT

public:
    static inline const QString OTHER_TURN_TIME_COMPLETE = "OtherTurn.TimeComplete";

    void Enter() override;
    void Exit() override;

    // These two concern only the local player's turn.
    void SeeCard() {}
    void ChallLimtCross() {}

    Routine WaitForSomething() { return PostAfterWait(OTHER_TURN_TIME_COMPLETE); }

protected:
    void AddListeners() override { Observe(MY_TURN_CHALL_LIMIT_CROSS, &TurnBaseState::ChallLimtCross); }
    void RemoveListeners() override { StopObserving(); }
};

// A class for each local seat, so that the turn passing from one seat to the next is a change of state.
class Player1TurnState : public TurnBaseState {};
class Player2TurnState : public TurnBaseState {};
class Player3TurnState : public TurnBaseState {};
class Player4TurnState : public TurnBaseState {};
class Player5TurnState : public TurnBaseState {};
class Player6TurnState : public TurnBaseState {};
