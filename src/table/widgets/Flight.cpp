/*
 * Moves an object in a straight line at a given speed, one step a frame, until it is near its
 * destination.
 */
#include "table/widgets/Flight.h"

#include "platform/engine/Clock.h"

namespace Flight {

bool HasArrived(const SceneObject& flyer, Vec2 destination) {
    constexpr double kCloseEnough = 2;
    const Vec2 left = destination - flyer.Position();
    return std::abs(left.x()) <= kCloseEnough && std::abs(left.y()) <= kCloseEnough;
}

void Advance(SceneObject& flyer, Vec2 destination, double speed) {
    flyer.SetPosition(MoveTowards(flyer.Position(), destination, speed * Time().DeltaTime()));
}

Routine Approach(Ref<SceneObject> flyer, Vec2 destination, double speed) {
    while (flyer) {
        Advance(*flyer, destination, speed);
        // Tested between the move and the wait, so a flyer already there ends without waiting a
        // frame.
        if (HasArrived(*flyer, destination)) break;
        co_await NextFrame();
    }
}

Routine FlyTo(Ref<SceneObject> flyer, Vec2 destination, double speed) {
    co_await Approach(flyer, destination, speed);
    // Closes the gap of up to two units that Approach leaves.
    if (flyer) flyer->SetPosition(destination);
}

}  // namespace Flight
