/*
 * Moves, turns and scales scene objects frame by frame as routines that know nothing of the seat
 * they belong to. The looping ones ask a condition between steps or swings, and the others end by
 * themselves once their target is reached.
 */
#include "table/seats/SeatEffects.h"

#include "platform/engine/Clock.h"

namespace SeatEffects {

Routine GrowLetter(Ref<SceneObject> letter, double delay, double finalScale, double growthPerSecond) {
    co_await Seconds(delay);
    // The test comes before the step, so the last step may pass the final scale by one frame's
    // growth.
    while (letter->LocalScale().y() < finalScale) {
        letter->SetActive(true);
        letter->SetLocalScale(letter->LocalScale() + Vec2(1, 1) * Time().DeltaTime() * growthPerSecond);
        co_await NextFrame();
    }
}

Routine Sway(Ref<SceneObject> plate, Condition goesOn) {
    constexpr int kReach = 8;
    constexpr double kStepSeconds = 0.01;
    int offset = 0;
    int direction = 1;
    while (goesOn()) {
        plate->SetLocalPosition(plate->LocalPosition() + Vec2(direction, 0));
        offset += direction;
        // The offset runs from -8 to 9: the first bound turns the plate one step past the reach,
        // the second exactly on it.
        if (offset > kReach || offset <= -kReach) direction = -direction;
        co_await Seconds(kStepSeconds);
    }
    // Takes off only the offset added here, so a move made by other code meanwhile is kept.
    plate->SetLocalPosition(plate->LocalPosition() - Vec2(offset, 0));
}

Routine Swing(Ref<SceneObject> object, Condition goesOn) {
    struct Leg {
        int steps;
        double degrees;
        double pause;
    };
    // The legs must add up to zero, or the object would drift with each swing: -90, then +135, +15
    // and -60 degrees.
    static constexpr std::array<Leg, 4> kLegs{{{6, -15, 0.0001}, {9, 15, 0.0001}, {1, 15, 0.01}, {4, -15, 0.05}}};
    constexpr double kRestSeconds = 0.3;
    while (goesOn()) {
        for (const Leg& leg : kLegs) {
            for (int step = 0; step < leg.steps; ++step) {
                object->Rotate(leg.degrees);
                co_await Seconds(leg.pause);
            }
        }
        co_await Seconds(kRestSeconds);
    }
}

Routine DealTurning(std::vector<Ref<SceneObject>> cards, Vec2 deck, double pace, double turnRate) {
    constexpr double kUpsideDown = 180;
    std::vector<Vec2> places;
    for (const auto& card : cards) {
        places.push_back(card->Position());
        card->SetPosition(deck);
        card->SetAngle(kUpsideDown);
    }
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const Ref<SceneObject> card = cards[index];
        // The second test matters only for a pace below about 1.05, where it ends the flight at
        // 0.95 seconds.
        for (double time = 0; pace * time < 1 && !IsAboutASecond(time); time += Time().DeltaTime()) {
            card->SetPosition(Lerp(deck, places[index], pace * time));
            // Subtracts more each frame as the time grows, so the turn speeds up; the maximum
            // stops it at upright.
            card->SetAngle(std::max(card->Angle() - turnRate * time, 0.0));
            co_await NextFrame();
        }
        // The loop ends before the full way is drawn, so place and angle are set exactly here.
        card->SetPosition(places[index]);
        card->SetAngle(0);
        co_await NextFrame();
    }
}

}  // namespace SeatEffects
