/*
 * Presents the entries of WinnerList one after another and then moves on to NextGameWaitState by
 * itself. Enter clears the stakes and starts this routine; Exit stops it. Present plays the
 * animations for one winner and credits the chips last.
 */
#include "game/states/WinnerState.h"

#include "foundation/sound/SoundManager.h"
#include "game/TeenPattiController.h"
#include "game/states/NextGameWaitState.h"

namespace {

constexpr double kSecondsAfterEachWinner = 1;
constexpr double kSecondsAfterAllWinners = 3;

}  // namespace

void WinnerState::Enter() {
    BaseGameState::Enter();
    ReplaceActionBarByLimits();
    // The last stakes would lie under the winner message.
    for (const auto& seat : AvailablePlayers) seat->HideChaalAmountView();
    SoundManager::instance->StartAudioOtherWinnerSound();
    // The handle is kept so that Exit can stop the presentation, which would otherwise change the
    // state later.
    presentation_ = StartRoutine(ShowAnim());
}

void WinnerState::Exit() {
    BaseGameState::Exit();
    presentation_.Stop();
    if (Game->WinnerPosition == kNoSeat) return;
    if (const auto seat = PlayerContainer->Get(Game->WinnerPosition)) seat->HideWinnerWheal();
}

void WinnerState::PlayerLeft(int GlobalPosition) {
    if (GlobalPosition == Game->WinnerPosition) PlayerContainer->Get(GlobalPosition)->HideStarAnim();
    BaseGameState::PlayerLeft(GlobalPosition);
}

// Only the position and the id reach the base class; the name is replaced by an empty one.
void WinnerState::PlayerJoin(int PlayerPos, int PhotonID, const QString&) {
    BaseGameState::PlayerJoin(PlayerPos, PhotonID, {});
}

Routine WinnerState::ShowAnim() {
    // The size is read on every pass and the entry is copied, because the list may change during
    // the waits.
    for (std::size_t index = 0; index < TableController->WinnerList.size(); ++index) {
        const CardWinner winner = TableController->WinnerList[index];
        // An entry without a seat is not presented but still takes its second.
        if (winner.Position != kNoSeat) co_await Present(winner);
        co_await Seconds(kSecondsAfterEachWinner);
    }
    co_await Seconds(kSecondsAfterAllWinners);
    Controller->ChangeState<NextGameWaitState>();
}

void WinnerState::StartNextGame() {
    if (PlayerContainer->isValidUser()) Controller->SendGameCompleteEvent();
}

Routine WinnerState::Present(CardWinner winner) {
    const Ref<PlayerController> seat = PlayerContainer->Get(winner.Position);
    seat->PlayStarAnim();
    seat->ShowWinnerWheal();
    seat->PlayWinnerTextAnim();
    seat->HighCards();
    StartHandRoutine(seat->PlayWhiteWinnerAnim());

    co_await TableController->AnimatePot(seat->AnimPotDest->Position(), winner.PotNumber, winner.PlayerWonChips);
    co_await TableController->WinningMessage(winner.WinReason);
    co_await seat->PlayDropChips();
    // Checked after the animations, since the seat may have changed meanwhile. A score of -50
    // counts as 0, so winning 300 leaves 300 and not 250; a negative win adds nothing.
    if (!WasDealtIn(seat)) co_return;
    // A seat that went all in holds less than nothing, because its last stake was taken in full.
    seat->SetScore(std::max(seat->GetScore(), Decimal()) + std::max(winner.PlayerWonChips, Decimal()));
}
