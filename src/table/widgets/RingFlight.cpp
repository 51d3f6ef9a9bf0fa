/*
 * Launches three rings one after another and flies each from a source to a target. Burst only
 * keeps the times and leaves the making of a ring to its callback.
 */
#include "table/widgets/RingFlight.h"

#include "platform/engine/Clock.h"
#include "platform/ui/Graphic.h"

namespace RingFlight {
namespace {

constexpr double kFlightSeconds = 0.4;
constexpr double kGapSeconds = 0.0531;
// The leading ring waits at the target for the two behind it.
constexpr double kLingerSeconds = 0.1131;

struct Ring {
    double alpha;
    double spin;
    double pause;
};
// Launches fall at 0, 0.0531 and 0.1062 seconds. The last pause is a whole flight, so Burst ends
// about when the last ring lands.
constexpr std::array<Ring, 3> kRings{{{1, 0, kGapSeconds}, {0.9, 10, kGapSeconds}, {0.5, 20, kFlightSeconds}}};

}  // namespace

Routine Burst(Launch launch) {
    int index = 0;
    for (const Ring& ring : kRings) {
        launch(index++, ring.alpha, ring.spin);
        co_await Seconds(ring.pause);
    }
}

Routine Fly(Ref<SceneObject> ring, Ref<SceneObject> source, Ref<SceneObject> target, double alpha, double spin) {
    ring->SetPosition(source->Position());
    ring->SetAngle(source->Angle());
    ring->GetComponentInChildren<Graphic>()->SetAlpha(alpha);
    for (double elapsed = Time().DeltaTime();; elapsed += Time().DeltaTime()) {
        // Both ends are read anew each frame, so the ring follows a seat that moves.
        ring->SetPosition(Lerp(source->Position(), target->Position(), elapsed / kFlightSeconds));
        ring->Rotate(-spin);
        if (elapsed + Clock::kTolerance >= kFlightSeconds) break;
        co_await NextFrame();
    }
    // Only the leading ring has no spin, so that marks the one that waits.
    if (spin == 0) co_await Seconds(kLingerSeconds);
}

}  // namespace RingFlight
