/*
 * Plays the pot's clips and brings the pot back to its first place afterwards. Every clip starts
 * through EnabledAnimator, and the end of a winner clip switches the animator off, restores place
 * and alpha, and hides the pot.
 */
#include "table/widgets/PotPanel.h"

#include "table/widgets/DrawOrder.h"

REGISTER_COMPONENT(PotPanel)

namespace {

constexpr int kWinnerClips = 5;

}  // namespace

void PotPanel::OnStart() {
    Started = true;
    SiblingIndex = Object()->SiblingIndex();
    Position = Object()->Position();
    PotAnimator = GetComponent<ClipAnimator>();
    // The deal starts a clip before it first shows the pot, which would otherwise freeze on its first keys.
    PotAnimator->SetEnabled(!PotAnimator->Playing().isEmpty());
}

void PotPanel::Reset() {
    // Before OnStart the saved place and index are only defaults, not the pot's own.
    if (!Started) return;
    Object()->SetSiblingIndex(SiblingIndex);
    Object()->SetPosition(Position);
}

void PotPanel::startShowPotAnimation() {
    EnabledAnimator().Play("ShowPot State");
}

void PotPanel::startChipsAnimation() {
    EnabledAnimator().Play("ChipBounce State");
}

void PotPanel::PlayWinnerAnim(int LocalPosition) {
    ClipAnimator& animator = EnabledAnimator();
    Object()->SetSiblingIndex(kAboveTheTable);
    // Positions 0 to 4 have a clip, so 2 plays "Winner State2"; for others the pot is raised but
    // nothing plays.
    if (LocalPosition < 0 || LocalPosition >= kWinnerClips) return;
    animator.Play("Winner State" + QString::number(LocalPosition));
}

void PotPanel::WinnerAnimEnd() {
    PotAnimator->SetEnabled(false);
    Reset();
    ResetAlpha();
    HidePot();
}

// Looks the animator up itself, since a clip may be asked for before OnStart has stored it.
ClipAnimator& PotPanel::EnabledAnimator() {
    PotAnimator = GetComponent<ClipAnimator>();
    PotAnimator->SetEnabled(true);
    return *PotAnimator;
}

void PotPanel::ResetAlpha() {
    ChipsIconImage->SetAlpha(1);
    ChipsPotImage->SetAlpha(1);
    ChipsText->SetAlpha(1);
}
