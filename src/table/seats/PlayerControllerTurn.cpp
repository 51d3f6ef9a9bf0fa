/*
 * Runs the timed parts of a seat's turn: the stake that flies to the pot, the marker that flies
 * out for a show, and the countdown around the seat. Each is a routine that may be stopped at any
 * wait, so what must hold afterwards is kept by a guard or put right at the next start.
 */
#include <QScopeGuard>

#include "foundation/CommonUtils.h"
#include "platform/engine/Engine.h"
#include "table/seats/PlayerController.h"
#include "table/widgets/AnimSpeed.h"
#include "table/widgets/Flight.h"

namespace {

constexpr int kStakesKeptInPot = 7;
constexpr float kTurnSeconds = 30;
constexpr float kWarningSecond = 21;

void KeepNewestStakes(const SceneObject& pot) {
    const auto stakes = pot.Children();
    // Destroys from the front of the child list. Nine stakes lose the first two; with three, the
    // signed size gives 3 - 7 = -4 and the loop does not run.
    for (int index = 0; index < std::ssize(stakes) - kStakesKeptInPot; ++index) stakes[index]->Destroy();
}

}  // namespace

Routine PlayerController::MoveChaalView(Decimal value) {
    const Ref<SceneObject> pot = Engine::Get().Find("CoinPanel");
    ChaalView = pot->Instantiate(ChaalViewTemplate);
    ChaalViewValue = ChaalView->GetComponentInChildren<Label>();
    ChaalViewValue->SetText(CommonUtils::getCoinsInWord(value));
    ChaalView->SetPosition(ChaalViewIntialPosition->Position());
    ShowChaalView();
    // A flight that is cut short, as by the snapshot that answers a refused move, takes its label along.
    auto cutShort = qScopeGuard([label = ChaalView] {
        if (label) label->Destroy();
    });
    co_await Flight::Approach(ChaalView, ChaalViewDest->Position(), AnimSpeed::CHAAL_MOVE_SPEED);
    // Once it has landed, the label stays in the pot and is removed only by the trimming of later
    // stakes.
    cutShort.dismiss();
    KeepNewestStakes(*pot);
}

void PlayerController::ShowChaalView() {
    if (ChaalView) ChaalView->SetActive(true);
}

void PlayerController::HideChaalView() {
    if (ChaalView) ChaalView->SetActive(false);
}

Routine PlayerController::ShowViewAnim(Ref<SceneObject> DestShowView) {
    // A flight that was stopped has left the marker on the way.
    if (!showViewHome_) showViewHome_ = ShowView->LocalPosition();
    ShowView->SetLocalPosition(*showViewHome_);
    ShowShowView();
    co_await Flight::FlyTo(ShowView, DestShowView->Position(), AnimSpeed::SHOW_VIEW_SPEED);
    co_await NextFrame();
    HideShowView();
    // Moved home after it is hidden, so the jump back is not seen.
    ShowView->SetLocalPosition(*showViewHome_);
}

// Counts in steps of a second from the time already used. From 0, the first fill is 29/30; at 21
// the ring turns red and the seat vibrates, and from 22 to 30 each step calls TimeRunningOut. A
// turn picked up at 25 starts at 26, and still vibrates before the first such call.
Routine PlayerController::RunWaveAnim(float ElapsedTimeValue) {
    WaveView->SetColor(Green);
    bool warned = false;
    for (float count = ElapsedTimeValue + 1;; ++count) {
        WaveView->SetFill(1 - count / kTurnSeconds);
        if (std::nearbyint(count) >= kWarningSecond) {
            WaveView->SetColor(Red);
            std::exchange(warned, true) ? TimeRunningOut() : Vibrate();
        }
        if (count >= kTurnSeconds) break;
        co_await Seconds(1);
    }
    Post(WAVE_ANIM_END);
}
