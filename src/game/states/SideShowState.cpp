/*
 * Shows a pending side show and carries its answer onwards. Enter starts the progress display for
 * whichever of the two players is local, and the rings between both seats; Stop undoes this.
 * Button answers arrive as notifications and go to Controller. Of the two CompareCards routines,
 * one only waits and sends the accept event, while the other finds the winner itself.
 */
#include "game/states/SideShowState.h"

#include "game/TeenPattiController.h"
#include "game/rules/CardGenerator.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"

namespace {

constexpr double kCompareSeconds = 2;
constexpr double kBotAnswerSeconds = 3;

}  // namespace

void SideShowState::Enter() {
    BaseGameState::Enter();
    // Copied on entry, so that Stop later hides what was shown for these seats even if Game has
    // moved on.
    FromPlayerPos = Game->SideShowFrom;
    ToPlayerPos = Game->SideShowTo;
    MyPos = PlayerContainer->GetMyPosition();

    if (MyPos == FromPlayerPos) {
        progress_ = StartRoutine(TableController->SideShowProgressFrom());
    } else if (MyPos == ToPlayerPos) {
        CloseActionBar();
        progress_ = StartRoutine(TableController->SideShowProgressTo());
    }

    const Ref<PlayerController> asker = PlayerContainer->Get(FromPlayerPos);
    const Ref<PlayerController> asked = PlayerContainer->Get(ToPlayerPos);
    // Without both seats there is nothing to draw the rings between, but the progress display
    // keeps running.
    if (!asker || !asked) return;
    TableController->ShowRings();
    rings_ = StartRoutine(TableController->DiagonalYelloTranslate(asker->RingSource, asked->RingSource, true, 0));
}

void SideShowState::Exit() {
    BaseGameState::Exit();
    Stop();
}

void SideShowState::PlayerLeft(int GlobalPosition) {
    if (GlobalPosition == FromPlayerPos || GlobalPosition == ToPlayerPos) Stop();
    BaseGameState::PlayerLeft(GlobalPosition);
}

// Reached from an answer, from a departure and again from Exit, so it can run more than once for
// one request. A bystander matches neither branch and only has the rings hidden.
void SideShowState::Stop() {
    progress_.Stop();
    rings_.Stop();
    TableController->HideRings();

    if (MyPos == FromPlayerPos) {
        TableController->HideSideShowFrom();
    } else if (MyPos == ToPlayerPos) {
        TableController->HideSideShowTo();
        TableController->ShowChaalAmountView();
        TableController->ShowChaalButton();
        TableController->ShowPackButton();
    }
}

void SideShowState::SideShowAccepted() {
    Stop();
    StartHandRoutine(CompareCards());
}

Routine SideShowState::CompareCards() {
    co_await NextFrame();
    co_await Seconds(kCompareSeconds);
    if (PlayerContainer->isValidUser()) Controller->SendSideShowAcceptEvent(FromPlayerPos, ToPlayerPos);
}

Routine SideShowState::RejectSideShowByBot() {
    co_await Seconds(kBotAnswerSeconds);
}

Routine SideShowState::CompareCards(ActionFinish finish) {
    co_await NextFrame();
    std::vector<CardContainer> hands;
    for (const int position : {FromPlayerPos, ToPlayerPos}) {
        const Ref<PlayerController> seat = PlayerContainer->Get(position);
        // Only the two players involved see the cards turn; every client still collects both
        // hands.
        if (MyPos == FromPlayerPos || MyPos == ToPlayerPos) seat->StartSeeCardAnimation();
        hands.push_back({PlayerContainer->GetPosUsingPlayer(seat), seat->Cards});
    }
    // On other clients the routine ends here and the finisher is not called.
    if (!Service<RoomClient>().IsMasterClient()) co_return;

    // The winner is one of the positions put into the hands above, not an index into the list.
    const int winner = CardGenerator::GetWinnerFinal(hands).Position;
    co_await NextFrame();
    finish(winner);
}

void SideShowState::AddListeners() {
    Observe(TableController::SIDE_SHOW_ACCEPT, &SideShowState::AcceptSideShowEvent);
    Observe(TableController::SIDE_SHOW_REJECT, &SideShowState::RejectSideShowEvent);
    Observe(TableController::SIDE_SHOW_TIME_UP, &SideShowState::SideShowTimesUpEvent);
}

void SideShowState::AcceptSideShowEvent() {
    Controller->AcceptSideShow();
}

// The cancel event goes out at once, whereas CompareCards sends the accept event after its delay.
void SideShowState::RejectSideShowEvent() {
    Controller->RejectSideShow();
    Controller->SendSideShowCancelEvent();
}
