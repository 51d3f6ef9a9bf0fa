/*
 * Keeps the figure of the pot and moves its chips: side pots slide out and home, a won pot flies
 * to its winner, and returned chips fly to a seat. SetPot changes TableChipsValue and its label
 * together, and the other methods here set the figure through it. A pot's number is its index in
 * both SideChips and PotValue, with the main pot at 0. AnimatePot hides the slot it flies from,
 * and RestoreMainPot brings the main one back.
 */
#include "foundation/CommonUtils.h"
#include "foundation/sound/SoundManager.h"
#include "game/protocol/TableProperties.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"
#include "table/TableController.h"
#include "table/seats/PlayerController.h"
#include "table/widgets/AnimSpeed.h"
#include "table/widgets/Flight.h"
#include "table/widgets/PotPanelPlaceholder.h"

namespace {

constexpr int kMainPot = 0;
constexpr int kNoSeat = -1;
constexpr int kCountUpSteps = 10;
// Where side pots 1 to 6 rest between hands.
constexpr std::array kSidePotHomes{-81.0, -83.0, 4.0, -4.0, 14.0, -1.0};
constexpr double kSidePotSlideSeconds = 2;
constexpr double kReturnFlightSeconds = 2;
constexpr double kReturnShownSeconds = 1.5;

// Writes whole positions only, so a slot passing 3.6 is drawn at 4.
void SlideSidePot(SceneObject* slot, double endX) {
    const auto get = [slot] { return slot->property("posX"); };
    const auto set = [slot](const QVariant& x) { slot->setProperty("posX", std::round(x.toDouble())); };
    Tween::Value(slot, get, set, endX, kSidePotSlideSeconds);
}

}  // namespace

void TableController::SetPot(Decimal amount) {
    TableChipsValue = amount;
    TableChips->SetText(CommonUtils::getCoinsInWord(amount));
}

void TableController::ResetPot() {
    SetPot(0);
    PotValue.at(kMainPot)->SetText({});
    RestoreMainPot();
}

// It flew to the last winner.
void TableController::RestoreMainPot() {
    SideChips.at(kMainPot)->SetActive(true);
}

void TableController::SetPotChipsValue(const QString& chips) {
    SetPot(Decimal::Parse(chips));
}

Decimal TableController::DealersPot() {
    const std::optional<QString> pot = Service<RoomClient>().RoomProperty(TableProperties::kPotValue).AsText();
    // Counts as 0 when the room has no such property or it holds no text.
    return pot ? Decimal::Parse(*pot) : 0;
}

Routine TableController::AnimateTextSet(Decimal AddValue, bool UpdateFromProperty) {
    PotPanel->startChipsAnimation();
    SoundManager::instance->StartAudioTurnCoinSound();
    // The counter is not shown; it only spends frames before the sum changes. For a stake of 100
    // the step is 10 and the counter runs 1, 11 and so on to 91, which makes ten frames. A stake
    // of 0 gives a step of 0, but the loop is not entered, since 1 is already above it.
    const Decimal step = AddValue / kCountUpSteps;
    for (Decimal counter = 1; counter <= AddValue; counter += step) co_await NextFrame();

    // The dealer's figure may have arrived meanwhile, and already holds this stake.
    const Decimal sum = TableChipsValue + AddValue;
    // With the dealer's 350 already set and a stake of 50 that it includes, the sum would be 400;
    // the smaller figure keeps 350.
    SetPot(UpdateFromProperty ? std::min(sum, DealersPot()) : sum);
}

void TableController::SidePotEvent(const std::vector<JsonUtils::SideChips>& pots) {
    for (const JsonUtils::SideChips& pot : pots) {
        // A number without a slot is skipped, so that the indexing below stays in range.
        if (pot.PotNumber < kMainPot || pot.PotNumber >= std::ssize(SideChips)) continue;
        PotValue.at(pot.PotNumber)->SetText(pot.PotValue.ToString());
        // The main pot gets its value here but neither appears nor slides.
        if (pot.PotNumber == kMainPot) continue;

        SideChips[pot.PotNumber]->SetActive(true);
        SlideSidePot(SideChips[pot.PotNumber], EndValue.value(pot.PotNumber));
    }
}

void TableController::PutSidePotsAway() {
    // The homes leave out the main pot, so the index is raised before use: -81 belongs to slot 1
    // and the last home, -1, to slot 6. SideChips therefore needs at least seven entries.
    for (int pot = kMainPot; const double home : kSidePotHomes) {
        SceneObject* slot = SideChips.at(++pot);
        // Hidden before it moves, so the two-second slide home is not seen.
        slot->SetActive(false);
        SlideSidePot(slot, home);
    }
}

Routine TableController::AnimatePot(Vec2 Dest, int PotNumber, Decimal WinningAmount) {
    const Ref<SceneObject> slot = SideChips.at(PotNumber);
    ShowAnimPot();
    slot->SetActive(false);
    AnimPotPanel->SetPosition(slot->Position());
    AnimPotPanel->GetComponent<PotPanelPlaceholder>()->setPotValue(CommonUtils::getCoinsInWord(WinningAmount));
    // The pot is seen leaving its slot, so it lands a frame after its first move even when that is all the way.
    do {
        Flight::Advance(*AnimPotPanel, Dest, AnimSpeed::POT_SPEED);
        co_await NextFrame();
    } while (!Flight::HasArrived(*AnimPotPanel, Dest));
    AnimPotPanel->SetPosition(Dest);
    HideAnimPot();
}

void TableController::ReturnedChips(const JsonUtils::ReturnChips& returned) {
    // An earlier flight still under way would pull the chips away from the start position set
    // next.
    returnFlight_.Kill();
    ReturnChips->SetPosition(InitPosition);
    ReturnChips->SetActive(true);
    RetrunChipsScore->SetText(returned.ReturnedChips.ToString());
    if (returned.Position == kNoSeat) return;

    const Ref<PlayerController> seat = Game()->SeatAt(returned.Position);
    // The score changes at once and does not wait for the chips to arrive.
    seat->SetScore(returned.Score);
    returnFlight_ = Tween::Move(ReturnChips, seat->AnimPotDest->Position(), kReturnFlightSeconds, true);
    StartRoutine(HideReturnedChipsLater());
}

Routine TableController::HideReturnedChipsLater() {
    // Runs beside the flight and hides the chips at 1.5 seconds, before the 2 seconds of the tween
    // are over.
    co_await Seconds(kReturnShownSeconds);
    ReturnChips->SetActive(false);
}
