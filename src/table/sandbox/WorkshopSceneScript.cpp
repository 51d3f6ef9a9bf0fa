/*
 * Moves a hammer by way of a stop to a target, and plays a card clip between two resets of the
 * card images. HammerAnim eases both legs with Ease, MoveHammer runs them through Glide, and both
 * end by hiding the hammer and showing the target. MoveHammer also puts the hammer back where it
 * started, which lets MoveHammer2 throw it again from the same place.
 */
#include "table/sandbox/WorkshopSceneScript.h"

#include "foundation/legacy/GameUtils.h"

REGISTER_COMPONENT(WorkshopSceneScript)

namespace {

Routine Ease(Ref<SceneObject> hammer, Vec2 to) {
    constexpr double kPull = 0.1;
    for (double time = 0; !SeatEffects::IsAboutASecond(time) && hammer->Position() != to; time += Time().DeltaTime()) {
        // The pull grows with time: a frame at 0.5 seconds covers 0.1 * 0.5 = 5% of the distance
        // left, and the first frame covers none.
        hammer->SetPosition(Lerp(hammer->Position(), to, kPull * time));
        Log::Debug("First CouRoutine running");
        co_await NextFrame();
    }
    // The pull takes a share of what is left and may stop short, so the hammer is set on the mark
    // here.
    hammer->SetPosition(to);
}

Routine Glide(Ref<SceneObject> hammer, Vec2 to, double seconds) {
    // Read once, before the hammer moves; a start taken anew in each frame would turn the steady
    // pace into easing.
    const Vec2 from = hammer->Position();
    for (double progress = 0; progress < 1;) {
        progress += Time().DeltaTime() / seconds;
        Log::Debug(QString::number(progress));
        hammer->SetPosition(Lerp(from, to, progress));
        co_await NextFrame();
    }
}

}  // namespace

Routine WorkshopSceneScript::SetImageFromURL(QString pictureURL, Ref<Sprite> imageView) {
    return GameUtils::downloadAndSetImage(pictureURL, imageView);
}

Routine WorkshopSceneScript::ShowCardAnim() {
    constexpr double kBeforePack = 2;
    constexpr double kAfterPack = 5;
    Player->ResetCardImages();
    co_await Seconds(kBeforePack);
    CardAnimator->Play("Pack State");
    co_await Seconds(kAfterPack);
    Player->ResetCardImages();
}

Routine WorkshopSceneScript::HammerAnim(Ref<SceneObject> hammer, Ref<SceneObject> stop, Ref<SceneObject> target) {
    hammer->SetActive(true);
    co_await Ease(hammer, stop->Position());
    co_await Ease(hammer, target->Position());
    hammer->SetActive(false);
    target->SetActive(true);
}

Routine WorkshopSceneScript::MoveHammer(Ref<SceneObject> hammer, Ref<SceneObject> FirstPosition,
                                        Ref<SceneObject> target) {
    constexpr double kFirstLegSeconds = 1.5;
    const Vec2 start = hammer->Position();
    hammer->SetActive(true);
    co_await Glide(hammer, FirstPosition->Position(), kFirstLegSeconds);
    co_await Glide(hammer, target->Position(), 1);
    hammer->SetPosition(start);
    hammer->SetActive(false);
    target->SetActive(true);
}

Routine WorkshopSceneScript::MoveHammer2() {
    constexpr double kPauseSeconds = 5;
    co_await MoveHammer(SourceHammer, FirstStop, TargetHammer);
    co_await Seconds(kPauseSeconds);
    co_await MoveHammer(SourceHammer, FirstStop, TargetHammer);
}
