/*
 * Reads the player's switches from saved text, formats coin amounts and runs the effects of the
 * older table. Each effect is a Routine that changes its object a little, then waits for the next
 * frame or a set time. They share no state, so each keeps its progress in its own locals.
 */
#include "foundation/legacy/GameUtils.h"

#include "foundation/pictures/DownloadPicture.h"
#include "foundation/records/JsonUtils.h"
#include "foundation/saved/GamePrefs.h"

REGISTER_COMPONENT(GameUtils)

namespace {

constexpr double kFullTurn = 360;

// Anything but "true" in some mix of cases counts as false, an empty text included.
bool IsTrue(const QString& text) {
    return text.compare("true", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool GameUtils::isGuestUser() {
    return IsTrue(GamePrefs::getIsGuest());
}

bool GameUtils::isSoundEnabled() {
    return IsTrue(GamePrefs::getIsSound());
}

bool GameUtils::isVibrateEnabled() {
    return IsTrue(GamePrefs::getIsVibrate());
}

QString GameUtils::getFormattedCoinsText(std::int64_t coins) {
    return coins == 0 ? QString() : Decimal(coins).ToGroupedString();
}

TextDictionary GameUtils::dictionaryFromJson(const QString& json) {
    return JsonUtils::dictionaryFromJson(json);
}

Routine GameUtils::rotateAndScaleImageEffect(Ref<SceneObject> object) {
    constexpr double kSeconds = 0.5;
    constexpr double kTurnBackAt = 1.5;
    const double startAngle = object->Angle();
    Vec2 from = object->LocalScale();
    Vec2 to(2, 2);
    for (double time = 0; time < kSeconds;) {
        time += Time().DeltaTime();
        // The remainder keeps the angle below a full turn: from 30 degrees, 95% of the time gives
        // 372, which becomes 12.
        object->SetAngle(std::fmod(Lerp(startAngle, startAngle + kFullTurn, time / kSeconds), kFullTurn));
        const Vec2 scale = Lerp(from, to, time / kSeconds);
        // From scale 1 this is reached at half the time. The ends are then swapped for the current
        // scale and 1, while the fraction runs on, so the shrinking finishes together with the
        // turn.
        if (scale.x() >= kTurnBackAt) {
            from = object->LocalScale();
            to = {1, 1};
        }
        object->SetLocalScale(scale);
        co_await NextFrame();
    }
}

Routine GameUtils::hammerPushAnimation(Ref<SceneObject> image) {
    constexpr double kSeconds = 0.6;
    constexpr double kSwing = 90;
    const double start = image->Angle();
    for (double time = 0;;) {
        // After 0.6 seconds the angle is no longer written and the loop only waits, so whoever
        // starts the routine has to stop it.
        if (time < kSeconds) {
            time += Time().DeltaTime();
            image->SetAngle(std::fmod(Lerp(start, start - kSwing, time / kSeconds), kSwing));
        }
        co_await NextFrame();
    }
}

Routine GameUtils::rotateImageEffect(Ref<SceneObject> object) {
    constexpr double kDegreesPerSpeed = 0.017453292;
    constexpr double kTopSpeed = 360;
    constexpr double kSpeedUp = 5;
    constexpr double kSlowDown = 0.5;
    const double start = object->Angle();
    // Speed grows per frame, not per second, so the duration depends on the frame rate. It takes
    // 73 frames to get from 0 to 360, where one frame turns about 6.28 degrees.
    for (double speed = 0; speed <= kTopSpeed; speed += kSpeedUp) {
        co_await NextFrame();
        object->Rotate(speed * kDegreesPerSpeed);
    }
    // Having stopped, it turns back until it passes upright.
    for (double speed = kTopSpeed; speed > 0 || object->Angle() > 0; speed -= kSlowDown) {
        // Slowing from 360 to 0 takes 720 frames; after that the speed is negative.
        co_await NextFrame();
        object->Rotate(speed * kDegreesPerSpeed);
    }
    // The loop ends at whatever angle first comes to zero or below, so the exact starting angle is
    // put back.
    object->SetAngle(start);
    co_await NextFrame();
}

Routine GameUtils::chipCountAnimation(Ref<Label> label, std::int64_t score) {
    constexpr int kSteps = 30;
    constexpr double kStepSeconds = 0.1;
    // At least 1, or a score below 30 would never count down. A score of 300 moves by 10 and shows
    // 31 texts, the first of them blank because zero has no text.
    const std::int64_t step = std::max<std::int64_t>(score / kSteps, 1);
    for (std::int64_t left = score; left >= 0; left -= step) {
        label->SetText(getFormattedCoinsText(score - left));
        co_await Seconds(kStepSeconds);
    }
    // The steps need not end on the score: 100 moves by 3 and stops at 99. A negative score skips
    // the loop and is shown at once.
    label->SetText(getFormattedCoinsText(score));
}

// A sprite keeps its own size and centre, whatever picture it is given.
Routine GameUtils::downloadAndSetImage(QString url, Ref<Sprite> image) {
    return DownloadPicture(url, image);
}
