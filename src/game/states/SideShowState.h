#pragma once

#include "game/states/BaseGameState.h"

// A request to compare cards with the previous player, until it is answered. The dealer does the comparing.
class SideShowState : public BaseGameState {
    Q_OBJECT

public:
    using ActionFinish = std::function<void(int winnerPosition)>;

    void Enter() override;
    void Exit() override;
    void PlayerLeft(int GlobalPosition) override;

    // Ends the display of the request.
    void Stop();
    void SideShowAccepted();
    void SideShowRejected() { Stop(); }
    Routine CompareCards();

    // For a room without a dealer, whose master client decides.
    Routine RejectSideShowByBot();
    void PackPlayer(int position) { Pack(position); }
    Routine CompareCards(ActionFinish finish);

    int FromPlayerPos = kNoSeat;
    int ToPlayerPos = kNoSeat;
    int MyPos = kNoSeat;

protected:
    void AddListeners() override;
    void RemoveListeners() override { StopObserving(); }

private:
    void AcceptSideShowEvent();
    void RejectSideShowEvent();
    void SideShowTimesUpEvent() {}

    RoutineHandle progress_;
    RoutineHandle rings_;
};
