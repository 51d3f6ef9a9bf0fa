/*
 * Plays the celebration of a winning seat: the sparkle, the growing letters, the flashing cards
 * and the picture sequences. The flash is the one part with lasting state: a routine starts it and
 * ends it, and both handles are kept so that a new flash can first clear away the old one.
 */
#include "table/seats/PlayerController.h"

#include "platform/engine/LogInk.h"

namespace {

constexpr double kLetterScale = 110;
constexpr double kLetterGrowth = 150;
constexpr double kFlashDelay = 0.2;
constexpr double kFlashHalfPeriod = 0.3;
constexpr double kFlashSeconds = 7;
constexpr double kChipFrameSeconds = 0.05;

void PrintRanks(const QString& heading, const std::vector<Card>& cards) {
    QStringList ranks;
    for (const Card& card : cards) ranks << QString::number(card.cardNumber);
    Log::Debug(Log::Ink::Red, heading + ranks.join(' '));
}

// The list is taken by value because the routine goes on using it after the caller has returned.
// Each picture, the last included, stays for the full time; an empty list shows and hides the
// sprite without a wait.
Routine PlayFrames(Ref<Sprite> sprite, QStringList frames, double secondsEach) {
    sprite->SetActive(true);
    for (const QString& frame : frames) {
        sprite->SetPicture(frame);
        co_await Seconds(secondsEach);
    }
    sprite->SetActive(false);
}

}  // namespace

void PlayerController::PlayStarAnim() {
    const auto animator = WinnerSparkleImage->GetComponent<ClipAnimator>();
    animator->SetEnabled(true);
    WinnerSparkleImage->SetActive(true);
    animator->Play("sparkle");
}

void PlayerController::HideStarAnim() {
    WinnerSparkleImage->GetComponent<ClipAnimator>()->SetEnabled(false);
    WinnerSparkleImage->SetActive(false);
}

void PlayerController::PlayWinnerTextAnim() {
    ShowWinnerTextImage();
    const SeatEffects::Banner letters = Letters();
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // GrowLetter stops at the final scale, so a letter still large from an earlier win would
        // not grow without this reset. From 1 to 110 at 150 a second takes about 0.73 seconds.
        letters[index]->SetLocalScale(1);
        StartRoutine(ScaleWinner(SeatEffects::kLetterDelays[index], letters[index]));
    }
}

Routine PlayerController::ScaleWinner(double WTime, Ref<SceneObject> gobj) {
    return SeatEffects::GrowLetter(gobj, WTime, kLetterScale, kLetterGrowth);
}

void PlayerController::ShowWinnerTextImage() {
    for (const auto& letter : Letters()) letter->SetActive(true);
}

void PlayerController::HideWinnerTextImage() {
    for (const auto& letter : Letters()) letter->SetActive(false);
}

void PlayerController::HighCards() {
    // The routine reads FinalCards at every place of the hand, so it is not started without them.
    if (!HasFinalCards()) return;
    StopWinnerFlash();
    winnerFlashTimer_ = StartRoutine(HighCardShowsAnimation());
}

Routine PlayerController::HighCardShowsAnimation() {
    HighCardShows.clear();
    for (int index = 0; index < kHandSize; ++index) {
        // Compares rank with rank at the same place and ignores the rest of the card. Ranks 2 7 9
        // against 2 9 9 pick out only the middle face.
        if (Cards[index].cardNumber != FinalCards[index].cardNumber) HighCardShows.push_back(Faces()[index]);
    }
    PrintRanks("Winner ShowCardWithNumberOrginal ", Cards);
    PrintRanks("Winner ShowCardWithNumberFinal ", FinalCards);
    co_await Seconds(kFlashDelay);

    Log::Debug(Log::Ink::Green, QString("***************HighCardShows=%1").arg(HighCardShows.size()));
    winnerFlash_ = Flash(HighCardShows, kFlashHalfPeriod).OnKill(this, [this] {
        // Runs however the flash ends, so no face keeps a tint. It reads the member list at that
        // moment, which is why HighCards stops the old flash before a new routine clears the list.
        for (const auto& face : HighCardShows) face->SetColor(Qt::white);
    });
    co_await Seconds(kFlashSeconds);
    winnerFlash_.Kill();
}

// The flash repeats for ever, so it must not outlive the routine that would end it.
void PlayerController::StopWinnerFlash() {
    // Stopping the routine covers the delay before the flash begins; the kill covers a flash that
    // is already running.
    winnerFlashTimer_.Stop();
    winnerFlash_.Kill();
}

Routine PlayerController::PlayWhiteWinnerAnim() {
    return PlayFrames(WinnerWhiteStarImage, StarSprites, Clock::kFrameSeconds);
}

Routine PlayerController::PlayDropChips() {
    return PlayFrames(DropChips, DropChipsSprite, kChipFrameSeconds);
}
