#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// Straight flights across the canvas.
namespace Flight {

// Within two units on both axes.
bool HasArrived(const SceneObject& flyer, Vec2 destination);
// One frame's worth of the way.
void Advance(SceneObject& flyer, Vec2 destination, double speed);

// Both make their first move at once. Approach stops where it has arrived; FlyTo ends exactly on the destination.
// A flyer that is destroyed on the way ends its flight.
Routine Approach(Ref<SceneObject> flyer, Vec2 destination, double speed);
Routine FlyTo(Ref<SceneObject> flyer, Vec2 destination, double speed);

}  // namespace Flight
