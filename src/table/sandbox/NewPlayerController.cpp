/*
 * Runs seat and table animations as routines of one component. Several get a running flag from
 * For, whose timer clears it after the given seconds, and end once they see it cleared; others add
 * up frame time or step once a second. OnStart plays the chip sheet and the winner letters, while
 * the other animations wait for a caller. Dealing, swaying and ring flights are left to
 * SeatEffects and RingFlight.
 */
#include "table/sandbox/NewPlayerController.h"

#include "platform/engine/Tween.h"
#include "table/seats/SeatEffects.h"
#include "table/widgets/RingFlight.h"

REGISTER_COMPONENT(NewPlayerController)

namespace {

constexpr int kOpeningSheetSeconds = 10;
constexpr double kCardTurnRate = 200;

// Makes a sprite with the original's size and picture. The QObject parent owns it and the item
// parent draws it, so both are set. Fill, colour and position are not taken over.
Ref<Sprite> CopyOf(const Sprite& original, SceneObject& parent) {
    auto* copy = new Sprite;
    copy->setParent(&parent);
    copy->setParentItem(&parent);
    copy->setSize(original.size());
    copy->SetPicture(original.GetPicture());
    return copy;
}

}  // namespace

void NewPlayerController::OnStart() {
    StartRoutine(sheetAnimation(ChipAnimation1, kOpeningSheetSeconds));
    ShowWinnerTexztAnimation();
}

Routine NewPlayerController::timer(int seconds, Switch enable) {
    for (int second = 0; second < seconds; ++second) co_await Seconds(1);
    enable->Value = false;
}

std::function<bool()> NewPlayerController::For(int seconds) {
    // Shared between the timer and the returned function, so the flag outlives this call for as
    // long as either still holds it.
    const Switch running = std::make_shared<ValueWrapper<bool>>(true);
    StartRoutine(timer(seconds, running));
    return [running] { return ValueWrapper<bool>::Unwrap(running); };
}

Routine NewPlayerController::WheelAnim() {
    constexpr double kStepDegrees = -6;
    constexpr double kStepSeconds = 0.1;
    while (true) {
        // Sixty steps of 6 degrees make a full turn, which takes about 6 seconds at 0.1 seconds a
        // step.
        Wheel->Rotate(kStepDegrees);
        co_await Seconds(kStepSeconds);
    }
}

Routine NewPlayerController::ScaleRotate() {
    static constexpr std::array kAngles{15, 30, 45, 60, 75, 60, 45, 30, 15, 0, -15, 0};
    while (true) {
        for (const int angle : kAngles) {
            ProfileBackground->SetAngle(angle);
            Log::Debug("ProgressAngle" + QString::number(angle));
            // The list holds 0 twice, so the picture rests for a second after the swing to 75 and
            // again after the one to -15.
            co_await Seconds(angle == 0 ? 1 : 0);
        }
    }
}

Routine NewPlayerController::ProgressAnim() {
    constexpr double kSeconds = 10;
    for (double time = 0; time < kSeconds; time += Time().DeltaTime()) {
        ProgressImage->SetFill(1 - time / kSeconds);
        co_await NextFrame();
    }
    // The loop last draws at a time below 10 seconds, where a sliver of fill is left; this empties
    // the image.
    ProgressImage->SetFill(0);
}

Routine NewPlayerController::NamePlateMove(Ref<SceneObject> imgNamePlate, int seconds) {
    const auto running = For(seconds);
    co_await SeatEffects::Sway(imgNamePlate, running);
}

Routine NewPlayerController::DaigonalRotateAnimation(Ref<SceneObject> imgDiagonal, int seconds) {
    const auto running = For(seconds);
    co_await SeatEffects::Swing(imgDiagonal, running);
}

Routine NewPlayerController::DiagonalImageFill(Ref<Sprite> image, int seconds) {
    // Not awaited, so that the colour changes while the fill drops.
    StartRoutine(colorChange(image, seconds));
    for (int second = 0; second < seconds; ++second) {
        // Takes equal shares off the fill the image already has, the first at once: from 1 over 4
        // seconds it goes to 0.75, 0.5, 0.25 and 0. With zero seconds the loop body, and so the
        // division, is not reached.
        image->SetFill(image->Fill() - 1.0 / seconds);
        co_await Seconds(1);
    }
}

Routine NewPlayerController::colorChange(Ref<Sprite> image, int seconds) {
    static constexpr QColor kFresh{26, 210, 66, 190};
    static constexpr QColor kSpent{151, 129, 14, 190};
    for (double time = 0; time < seconds; time += Time().DeltaTime()) {
        image->SetColor(Interpolate(kFresh, kSpent, time / seconds).value<QColor>());
        co_await NextFrame();
    }
}

Routine NewPlayerController::sheetAnimation(Ref<SceneObject> sheet, int seconds) {
    sheet->SetActive(true);
    // The flag is looked at once a second, so the sheet may stay a little longer than asked.
    const auto running = For(seconds);
    while (running()) co_await Seconds(1);
    sheet->SetActive(false);
}

Routine NewPlayerController::DiagonalYelloTranslate(Ref<QQmlComponent> /*ignored*/, Ref<SceneObject> source,
                                                    Ref<SceneObject> target, int seconds) {
    // Starts the flight as a routine of its own, so that the launch returns without waiting for
    // the ring to land.
    const RingFlight::Launch launch = [this, source, target](int, double alpha, double spin) {
        StartRoutine(moveBorderDiagonal(RingTemplate, source, target, alpha, spin));
    };
    // The flag is checked between bursts, so a burst that has begun is played to its end.
    const auto running = For(seconds);
    while (running()) co_await RingFlight::Burst(launch);
}

Routine NewPlayerController::moveBorderDiagonal(Ref<QQmlComponent> ringTemplate, Ref<SceneObject> source,
                                                Ref<SceneObject> target, double alpha, double angle) {
    const Ref<SceneObject> ring = ParentCanvas->Instantiate(ringTemplate);
    co_await RingFlight::Fly(ring, source, target, alpha, angle);
    ring->Destroy();
}

Routine NewPlayerController::Move() {
    constexpr double kPace = 2;
    // The first card of seats 1 to 5 comes first, then the second cards, then the third.
    const std::vector<Ref<SceneObject>> cards{Card11, Card21, Card31, Card41, Card51, Card12, Card22, Card32,
                                              Card42, Card52, Card13, Card23, Card33, Card43, Card53};
    co_await SeatEffects::DealTurning(cards, CardSource->Position(), kPace, kCardTurnRate);
}

Routine NewPlayerController::MoveCard() {
    constexpr double kPace = 5;
    const std::vector<Ref<SceneObject>> cards{Card11, Card12, Card13};
    co_await SeatEffects::DealTurning(cards, CardSource->Position(), kPace, kCardTurnRate);
}

Routine NewPlayerController::cardDistributeAnimation(Ref<Sprite> cardBack, Ref<SceneObject> source,
                                                     std::vector<Ref<SceneObject>> destinations, double seconds) {
    constexpr double kHaste = 1.5;
    // Progress per second for one card. With 15 destinations and 10 seconds it is 1.5 * 15 / 10 =
    // 2.25, so a card takes about 0.44 seconds and all of them about 6.7, after the opening
    // second. Empty destinations count here although the loop skips them.
    const double pace = kHaste * static_cast<double>(destinations.size()) / seconds;
    co_await Seconds(1);
    for (const auto& destination : destinations) {
        if (!destination) continue;
        const Ref<Sprite> card = CopyOf(*cardBack, *ParentCanvas);
        for (double progress = 0; progress < 1;) {
            progress += pace * Time().DeltaTime();
            // Both positions are read in each frame, so the card follows a source or destination
            // that moves.
            card->SetPosition(Lerp(source->Position(), destination->Position(), progress));
            co_await NextFrame();
        }
    }
    cardBack->SetActive(false);
}

void NewPlayerController::ShowWinnerTexztAnimation() {
    const SeatEffects::Banner letters{TextW, TextI, TextN1, TextN2, TextE, TextR};
    for (std::size_t index = 0; index < letters.size(); ++index) {
        letters[index]->SetActive(true);
        // Letters and delays are paired by index, so kLetterDelays needs an entry for each of the
        // six letters.
        StartRoutine(ScaleWinner(SeatEffects::kLetterDelays[index], letters[index]));
    }
}

Routine NewPlayerController::ScaleWinner(double WTime, Ref<SceneObject> gobj) {
    return SeatEffects::GrowLetter(gobj, WTime, MaxSize, GrowEffect);
}
