#pragma once

#include "game/machine/Delegates.h"
#include "game/states/BaseGameState.h"

// What every turn has, whoever's it is: the timer on the seat, and the animations of its moves.
class SeatTurn : public BaseGameState {
    Q_OBJECT

public:
    static inline const QString MY_TURN_CHALL_LIMIT_CROSS = "MyTurn.ChallLimitCross";

    // Ends the timer.
    void Stop();

    // ChaalType is the seat's own kind, blind or seen, whatever the move. The finisher may be empty.
    Routine PlayChaal(Decimal ChaalValue, int ChaalType, Delegates::ActionFinish finish);
    Routine PlayShow(Decimal ChaalValue, int ChaalType, int From, int To, Delegates::ActionFinish finish);
    Routine PlaySideShow(Decimal ChaalValue, int ChaalType, int From, int To, Delegates::ActionFinish finish);
    Routine PlayHammer(Decimal ChaalValue, int ChaalType, int From, int To, Delegates::ActionFinish finish);

    int PlayerPosition = kNoSeat;

protected:
    // Null before the first turn.
    Ref<PlayerController> TurnSeat() const;
    void StartTimer();
    Routine PostAfterWait(QString notification);

    virtual Decimal ChipsAfterChaal(const Decimal& chips, const Decimal& stake) const { return chips - stake; }

private:
    enum class Move { Chaal, Show, Challenge };

    Routine Play(Move move, Decimal stake, int kind, int from, int to, Delegates::ActionFinish finish);

    RoutineHandle timer_;
};
