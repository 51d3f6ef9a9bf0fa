#include "table/TableController.h"
#include "table/widgets/AnimSpeed.h"
#include "table/widgets/Flight.h"
#include "table/widgets/RingFlight.h"

namespace {

constexpr int kSideShowSteps = 5;
constexpr double kSlowRingGapSeconds = 0.1;
// The slow flight takes a second, rounded to one decimal.
constexpr double kSlowRingArrival = 0.95;

}  // namespace

Routine TableController::FillSideShowBar(Ref<SceneObject> view, Ref<Sprite> bar) {
    view->SetActive(true);
    for (int step = 0; step <= kSideShowSteps; ++step) {
        bar->SetFill(static_cast<double>(step) / kSideShowSteps);
        co_await Seconds(1);
    }
}

Routine TableController::SideShowProgressFrom() {
    co_await FillSideShowBar(SideShowFromView, SideShowFromProgress);
    Post(SIDE_SHOW_ACCEPT);
}

Routine TableController::SideShowProgressTo() {
    return FillSideShowBar(SideShowToView, SideShowToProgress);
}

void TableController::ShowRings() {
    for (const Ref<SceneObject>& ring : Rings) ring->SetActive(true);
}

// Faded too, so that a ring is not seen where it last landed before its turn in the next sweep.
void TableController::HideRings() {
    for (const Ref<SceneObject>& ring : Rings) {
        ring->SetActive(false);
        ring->GetComponent<Graphic>()->SetAlpha(0);
    }
}

Routine TableController::DiagonalYelloTranslate(Ref<SceneObject> source, Ref<SceneObject> target, bool infinite,
                                                int ringsCount) {
    const RingFlight::Launch launch = [this, source, target](int ring, double alpha, double spin) {
        StartRoutine(moveBorderDiagonal(Rings[ring], source, target, alpha, spin));
    };
    for (int cycle = 0; infinite || cycle <= ringsCount; ++cycle) co_await RingFlight::Burst(launch);
}

Routine TableController::moveBorderDiagonal(Ref<SceneObject> ring, Ref<SceneObject> source, Ref<SceneObject> target,
                                            double alpha, double angle) {
    ring->SetParent(Object());
    co_await RingFlight::Fly(ring, source, target, alpha, angle);
}

Routine TableController::AllRings(Ref<SceneObject> SourceRing, Ref<SceneObject> TargetRing, bool Infinite, int Count) {
    for (int round = 0; Infinite || round < Count; ++round) {
        RoutineHandle flight;
        for (const Ref<SceneObject>& ring : Rings) {
            flight = StartRoutine(RingAnim(ring, SourceRing, TargetRing));
            if (ring == Rings.back()) co_await flight;
            co_await Seconds(kSlowRingGapSeconds);
        }
    }
}

Routine TableController::RingAnim(Ref<SceneObject> ring, Ref<SceneObject> SourceRing, Ref<SceneObject> TargetRing) {
    const Vec2 from = SourceRing->Position();
    const Vec2 to = TargetRing->Position();
    ring->SetParent(SourceRing->Parent());
    ring->SetLocalScale(SourceRing->LocalScale());
    ring->SetAngle(SourceRing->Angle());
    ring->GetComponent<Graphic>()->SetAlpha(1);
    for (const double start = Time().Now(); from != to && Time().Now() - start < kSlowRingArrival;) {
        ring->SetPosition(Lerp(from, to, Time().Now() - start));
        co_await NextFrame();
    }
    ring->SetPosition(to);
}

Routine TableController::HammerAnim(Ref<SceneObject> SourceHammer, Ref<SceneObject> TargetHammer) {
    // The flight is the table's own, so that the hammer gets home even when the state that threw it ends first.
    const RoutineHandle flight = StartRoutine(ThrowHammer(SourceHammer, TargetHammer));
    co_await flight;
}

Routine TableController::ThrowHammer(Ref<SceneObject> hammer, Ref<SceneObject> target) {
    const Vec2 home = hammer->Position();
    hammer->SetActive(true);
    co_await Flight::FlyTo(hammer, target->Position(), AnimSpeed::HAMMER_SPEED);
    // When the hand was cleared away meanwhile, the hammer is hidden already and must not land in the next one.
    if (hammer->IsActiveSelf()) target->SetActive(true);
    hammer->SetPosition(home);
    hammer->SetActive(false);
}
