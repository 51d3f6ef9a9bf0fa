#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// The rings that run from one seat to another.
namespace RingFlight {

using Launch = std::function<void(int ring, double alpha, double spin)>;

// One cycle of a sweep: launches rings 0, 1 and 2, each fainter and faster spinning, and lets them fly.
Routine Burst(Launch launch);
// One ring's way to the target, spinning so many degrees a frame. The ring is, or holds, a Graphic.
Routine Fly(Ref<SceneObject> ring, Ref<SceneObject> source, Ref<SceneObject> target, double alpha, double spin);

}  // namespace RingFlight
