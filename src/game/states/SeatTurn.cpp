/*
 * Plays a turn's move on screen and keeps its countdown. The four play methods differ only in what
 * they pass to Play, which ends the countdown, books the stake in Game, moves the chips and then
 * calls finish. PlayerPosition names the seat that the timer runs on and that pays; while it is
 * kNoSeat, there is no such seat to animate.
 */
#include "game/states/SeatTurn.h"

namespace {

constexpr double kWaitSeconds = 10;

}  // namespace

void SeatTurn::Stop() {
    timer_.Stop();
    const Ref<PlayerController> seat = TurnSeat();
    if (!seat) return;
    seat->StopAnimation();
    seat->HideWaveView();
    seat->ResetBackgroundImage();
}

Routine SeatTurn::PlayChaal(Decimal ChaalValue, int ChaalType, Delegates::ActionFinish finish) {
    return Play(Move::Chaal, ChaalValue, ChaalType, PlayerPosition, kNoSeat, std::move(finish));
}

Routine SeatTurn::PlayShow(Decimal ChaalValue, int ChaalType, int From, int To, Delegates::ActionFinish finish) {
    return Play(Move::Show, ChaalValue, ChaalType, From, To, std::move(finish));
}

Routine SeatTurn::PlaySideShow(Decimal ChaalValue, int ChaalType, int From, int To, Delegates::ActionFinish finish) {
    return Play(Move::Challenge, ChaalValue, ChaalType, From, To, std::move(finish));
}

Routine SeatTurn::PlayHammer(Decimal ChaalValue, int ChaalType, int From, int To, Delegates::ActionFinish finish) {
    return Play(Move::Challenge, ChaalValue, ChaalType, From, To, std::move(finish));
}

Ref<PlayerController> SeatTurn::TurnSeat() const {
    if (PlayerPosition == kNoSeat) return nullptr;
    return PlayerContainer->Get(PlayerPosition);
}

void SeatTurn::StartTimer() {
    const Ref<PlayerController> seat = TurnSeat();
    seat->ShowWaveView();
    timer_ = StartRoutine(seat->RunWaveAnim(Game->PlayerTurnData.value().Time));
}

// The text is taken by value, because the coroutine outlives the call and a reference could dangle
// after the wait.
Routine SeatTurn::PostAfterWait(QString notification) {
    co_await Seconds(kWaitSeconds);
    Post(notification);
}

Routine SeatTurn::Play(Move move, Decimal stake, int kind, int from, int to, Delegates::ActionFinish finish) {
    Stop();
    Game->AddChips(stake);
    // MyTurn works out the next stake from these two when the dealer's turn names none.
    Game->PreviousStack = stake;
    Game->PreviousChaalType = kind;

    const Ref<PlayerController> asker = PlayerContainer->Get(from);
    // A player who goes all in names the stake that was due, but pays only what is left.
    const Decimal paid = asker->GetScore() > 0 ? std::min(stake, asker->GetScore()) : stake;
    // With 300 chips left and 500 due, 300 is shown as paid while PreviousStack stays at 500; a
    // score of 0 shows the full stake.
    asker->ShowChaalAmountView(paid, kind);
    if (const Ref<PlayerController> seat = TurnSeat()) {
        seat->PreviousChaal = stake;
        seat->SetScore(move == Move::Chaal ? ChipsAfterChaal(seat->GetScore(), stake) : seat->GetScore() - stake);
        co_await seat->MoveChaalView(paid);
        co_await TableController->AnimateTextSet(stake, true);
        // Only a show reads the target, so a chaal may pass kNoSeat.
        if (move == Move::Show) co_await asker->ShowViewAnim(PlayerContainer->Get(to)->ShowView);
    }
    // Called even when there was no turn seat, so the caller goes on either way.
    if (finish) finish();
}
