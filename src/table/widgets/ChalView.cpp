/*
 * Flies a stake to its target, announces the arrival and plays the clip that hides it. After
 * initChalView and startChipCollectAnimation, OnFrame moves it until it is close enough; a short
 * rest later the event is raised and the clip starts, and the clip's end restores everything for
 * the next flight.
 */
#include "table/widgets/ChalView.h"

#include "platform/engine/ClipAnimator.h"
#include "platform/engine/EventManager.h"

REGISTER_COMPONENT(ChalView)

namespace {

constexpr double kCloseEnough = 0.1;
constexpr double kRestSeconds = 0.1;

}  // namespace

void ChalView::OnStart() {
    GetComponent<ClipAnimator>()->SetEnabled(false);
}

void ChalView::initChalView() {
    Object()->SetPosition(startPosition);
    // One frame's share of the way, fixed here for the whole flight: 600 units at 1/60 second give
    // 10 a frame. Without this call the step stays 0.
    distance_delta = Distance(startPosition, targetPosition) * Time().DeltaTime();
}

void ChalView::startChipCollectAnimation() {
    SetActive(true);
    isChipCollect = true;
    arrived_ = false;
}

// The stop is asked for once: asked for every frame, it would restart the hiding clip for ever.
void ChalView::OnFrame() {
    if (!isChipCollect || arrived_) return;
    Object()->SetPosition(MoveTowards(Object()->Position(), targetPosition, distance_delta));
    arrived_ = Distance(Object()->Position(), targetPosition) < kCloseEnough;
    if (arrived_) CallAfter(kRestSeconds, [this] { stopChipCollectAnimation(); });
}

void ChalView::stopChipCollectAnimation() {
    // A flight that has already been finished raises no second event.
    if (!isChipCollect) return;
    EventManager::Raise("chipCollectFinish");
    startChalViewHideAnimation();
}

void ChalView::startChalViewHideAnimation() {
    const auto animator = GetComponent<ClipAnimator>();
    animator->SetEnabled(true);
    animator->Play("ChalViewHide State");
}

void ChalView::chalViewHideAnimFinished() {
    const std::array<Ref<Graphic>, 4> parts{textChalMode, textChalAmount, chalBottomPanel, chalChipIconImage};
    for (const auto& part : parts) part->SetAlpha(1);
    SetActive(false);
    isChipCollect = false;
    Object()->SetPosition(startPosition);
}
