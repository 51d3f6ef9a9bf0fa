#pragma once

#include "platform/engine/ClipAnimator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// The pot in the middle of the table. Its object also carries the animator with its clips.
class PotPanel : public SceneComponent {
    Q_OBJECT

public:
    Ref<ClipAnimator> PotAnimator;
    int SiblingIndex = 0;
    SCENE_REF(Graphic, ChipsIconImage)
    SCENE_REF(Graphic, ChipsPotImage)
    SCENE_REF(Label, ChipsText)
    Vec2 Position;
    bool Started = false;

    void ShowPot() { SetActive(true); }
    void HidePot() { SetActive(false); }
    // Back to the place and drawing order that it started with.
    void Reset();

    void startShowPotAnimation();
    void startChipsAnimation();
    void PlayWinnerAnim(int LocalPosition);
    Q_INVOKABLE void WinnerAnimEnd();

protected:
    void OnStart() override;

private:
    ClipAnimator& EnabledAnimator();
    void ResetAlpha();
};
