/*
 * Runs the choice of a variation and announces the result. EnableSelectVariationPanel opens the
 * panel and starts the countdown that will close it. A tapped button goes through ChooseVariation,
 * which sets the game's kind, raises the event in the room, marks the button and locks all five.
 * VariationButtonEnabled undoes the mark and the lock, and has to run before another choice can be
 * made.
 */
#include "game/protocol/VariationKeys.h"
#include "server/GameController.h"
#include "table/TableController.h"
#include "table/TableRoom.h"

namespace {

constexpr int kChoiceSeconds = 15;
constexpr double kLastLookSeconds = 0.3;
constexpr double kAfterChoiceSeconds = 1;

// Children of a variation's button, after its plate.
constexpr int kMarkerChild = 1;
constexpr int kChosenMarkChild = 2;

// Each variation button needs at least three children, in the order plate, marker, chosen mark, or
// the lookup fails.
void ShowChild(Button& button, int index, bool show) {
    button.Children().at(index)->SetActive(show);
}

}  // namespace

std::array<Button*, 5> TableController::VariationButtons() const {
    return {SelectJoker, SelectAK47, SelectMuflis, SelectLowerJoker, SelectUpperJoker};
}

void TableController::EnableSelectVariationPanel() {
    for (Button* button : VariationButtons()) ShowChild(*button, kMarkerChild, false);
    SelectVariationPanel->SetActive(true);
    // An earlier countdown would go on counting in the same time member and close the newly opened
    // panel too soon.
    variationCountdown_.Stop();
    variationCountdown_ = StartRoutine(CountDownVariation());
}

// Shows 15 down to 1 for a second each and then 0 for 0.3, so the panel closes about 15.3 seconds
// after it opened; the routine itself ends a second later. ChooseVariation does not stop it, so
// the panel stays up after a choice.
Routine TableController::CountDownVariation() {
    for (time = kChoiceSeconds; time > 0; --time) {
        timer->SetText(QString::number(time));
        co_await Seconds(1);
    }
    timer->SetText("0");
    co_await Seconds(kLastLookSeconds);
    SelectVariationPanel->SetActive(false);
    co_await Seconds(kAfterChoiceSeconds);
}

void TableController::jokerSelected() {
    // The joker button stands for HUKUM, not JOKER_TABLE; VaraitionTablePlaying likewise captions
    // kHukum as Joker.
    ChooseVariation(*SelectJoker, ::GameType::HUKUM);
}

void TableController::MuflisSelected() {
    ChooseVariation(*SelectMuflis, ::GameType::MUFLIS_TABLE);
}

void TableController::AK47Selected() {
    ChooseVariation(*SelectAK47, ::GameType::AK47_TABLE);
}

void TableController::LowerJokerSelected() {
    ChooseVariation(*SelectLowerJoker, ::GameType::LOWER_JOKER);
}

void TableController::UpperJokerSelected() {
    ChooseVariation(*SelectUpperJoker, ::GameType::UPPER_JOKER);
}

void TableController::ChooseVariation(Button& button, ::GameType variation) {
    Game()->SetTableKind(variation);
    TableRoom::Raise(PhotonEventCodes::VARIATION_SELECTED, VariationKeys::Of(variation));
    ShowChild(button, kChosenMarkChild, true);
    // Locks the other buttons as well, so that a second tap cannot raise another choice.
    VariationButtonDisabled();
}

void TableController::VariationButtonDisabled() {
    for (Button* button : VariationButtons()) button->SetInteractable(false);
}

void TableController::VariationButtonEnabled() {
    for (Button* button : VariationButtons()) {
        ShowChild(*button, kChosenMarkChild, false);
        button->SetInteractable(true);
    }
}

void TableController::VaraitionTablePlaying(const QString& msg) {
    static const std::map<QString, QString> kCaptions{
        {VariationKeys::kHukum, "Joker"},
        {VariationKeys::kAk47, "AK47"},
        {VariationKeys::kLowerJoker, "Lower Joker"},
        {VariationKeys::kUpperJoker, "Upper Joker"},
        {VariationKeys::kMuflis, "Muflis"},
    };
    const auto caption = kCaptions.find(msg);
    // The captions belong to tables where the dealer picks the variation. Elsewhere, or for an
    // unknown key, both labels keep their text.
    if (!GameController::Instance->IsDealerVariation || caption == kCaptions.end()) return;
    VariationText->SetText(caption->second);
    VariationTextAnim->SetText(caption->second + " has been selected.");
}
