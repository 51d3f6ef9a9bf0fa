#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// Animations of a seat's parts, shared with the animation bench.
namespace SeatEffects {

// The letters of WINNER, and how long each waits before it grows.
using Banner = std::array<Ref<SceneObject>, 6>;
inline constexpr std::array<double, 6> kLetterDelays{1.2, 0.4, 0.6, 1.0, 0.8, 0.2};

using Condition = std::function<bool()>;

Routine GrowLetter(Ref<SceneObject> letter, double delay, double finalScale, double growthPerSecond);
// From side to side while the condition holds, and then back to its place.
Routine Sway(Ref<SceneObject> plate, Condition goesOn);
// Like a pendulum, in whole swings while the condition holds.
Routine Swing(Ref<SceneObject> object, Condition goesOn);
// Gathers the cards upside down on the deck and sends each in turn back to its place, turning it upright.
Routine DealTurning(std::vector<Ref<SceneObject>> cards, Vec2 deck, double pace, double turnRate);

// Whether a time, rounded to one decimal, has reached a second.
inline bool IsAboutASecond(double seconds) {
    return seconds >= 0.95;
}

}  // namespace SeatEffects
