/*
 * Runs a hammer from one seat to another: rings first, then the hammer, then the cards if the
 * local player is one of the two, and last the end event. Enter copies both positions from Game,
 * and ShowWinner folds the loser. Stop breaks off a sequence that is still running, on Exit or
 * when one of the two leaves, and its end event is then not sent.
 */
#include "game/states/HammerState.h"

#include "game/TeenPattiController.h"

namespace {

constexpr int kFurtherRingBursts = 2;

}  // namespace

void HammerState::Enter() {
    BaseGameState::Enter();
    FromPosition = Game->SideShowFrom;
    ToPosition = Game->SideShowTo;
    MyPos = PlayerContainer->GetMyPosition();
    sequence_ = StartRoutine(ThrowHammer());
}

void HammerState::Exit() {
    BaseGameState::Exit();
    Stop();
}

void HammerState::PlayerLeft(int GlobalPosition) {
    if (Involves(GlobalPosition)) Stop();
    BaseGameState::PlayerLeft(GlobalPosition);
}

void HammerState::Stop() {
    // A sequence stopped during the ring animation never reaches its own HideRings.
    TableController->HideRings();
    sequence_.Stop();
}

void HammerState::ShowWinner(int winnerPosition) {
    if (Involves(MyPos)) {
        PlayerContainer->Get(FromPosition)->ShowState();
        PlayerContainer->Get(ToPosition)->ShowState();
    }
    // With a hammer from 2 to 4, winner 2 folds 4 and winner 4 folds 2; any other position folds
    // nobody.
    if (Involves(winnerPosition)) PackPlayer(winnerPosition == FromPosition ? ToPosition : FromPosition);
}

Routine HammerState::ThrowHammer() {
    const Ref<PlayerController> thrower = PlayerContainer->Get(FromPosition);
    const Ref<PlayerController> target = PlayerContainer->Get(ToPosition);
    TableController->ShowRings();
    co_await TableController->DiagonalYelloTranslate(thrower->RingSource, target->RingSource, false,
                                                     kFurtherRingBursts);
    TableController->HideRings();
    co_await TableController->HammerAnim(thrower->HammerObject, target->HammerObject);

    if (Involves(MyPos)) {
        for (const auto& seat : {thrower, target}) {
            seat->HideState();
            seat->StartSeeCardAnimation();
        }
    }
    if (PlayerContainer->isValidUser()) Controller->SendHammerEndEvent(FromPosition, ToPosition);
}
