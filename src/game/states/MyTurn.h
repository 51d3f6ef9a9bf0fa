#pragma once

#include "game/states/SeatTurn.h"

// The local player's turn: prepares the action bar, and makes one move of the buttons' notifications.
class MyTurn : public SeatTurn {
    Q_OBJECT

public:
    static inline const QString MY_TURN_TIME_COMPLETE = "MyTurn.TimeComplete";

    void Enter() override;
    void Exit() override;
    void PlayerLeft(int GlobalPosition) override;

    // Works out the least and the most that the seat may stake, and sets the stepper to them.
    void SetChaalAmount(std::int64_t MyChaalType, int PlayerPosition, Decimal& MinChaalValue, Decimal& MaxChaalValue);
    // Some seat has looked at its cards, which may allow a side show.
    void SeeCard() { OfferShow(); }

    Routine WaitForSomething() { return PostAfterWait(MY_TURN_TIME_COMPLETE); }

    int PreviousPlayerPosition = kNoSeat;  // the target of a show, side show or hammer
    bool AllowButtonClick = false;
    bool ForcedSideShow = false;
    bool LessScore = false;

protected:
    void AddListeners() override;
    void RemoveListeners() override { StopObserving(); }
    Decimal ChipsAfterChaal(const Decimal& chips, const Decimal& stake) const override;

private:
    void OfferShow();
    // Sets the stepper and the chaal button's caption; returns the least and the most stake.
    std::pair<Decimal, Decimal> OfferStake(int kind);
    void OfferAllIn();
    Routine AutoPack();

    // True once in a turn.
    bool TakeMove() { return std::exchange(AllowButtonClick, false); }
    // The same for a move that stakes chips, which this screen shows before the dealer has judged it.
    bool TakeStake();
    void ChaalButtonClick(const QString& stake);
    void PackButtonClick();
    void ShowEvent();
    void HammerButtonClick();
    void WaveAnimEnd();
    void CardSeeEvent();
    void ChallLimtCross() { OfferAllIn(); }

    RoutineHandle autoPack_;
};
