#include "foundation/CommonUtils.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/sound/SoundManager.h"
#include "table/TableController.h"

namespace {

const QString kBlindCaption = "Blind";

std::optional<Decimal> SavedChaalLimit() {
    const std::optional<TableRules> rules = PlayerConfig::getTableRules();
    const std::optional<Decimal> limit = rules ? Decimal::TryParse(rules->MaxChaal) : std::nullopt;
    return limit == Decimal(-1) ? std::nullopt : limit;
}

}  // namespace

void TableController::ShowChaalAmountView(Decimal MaxChal, Decimal MinChaal, Decimal CurrentChaal) {
    MaxChaalAmount = MaxChal;
    MinChaalAmount = MinChaal;
    SetStake(CurrentChaal);
    SetStepsDisabled(CurrentChaal == MinChaal, CurrentChaal == MaxChal);

    // A player who is short of the stake can only put in what is left. That is what sits at the table: the saved
    // score also counts the coins that stayed in the bank.
    const PlayerDataModel player = PlayerConfig::Player();
    const Decimal atTable = Decimal::Parse(player.Score) - Decimal::TryParse(player.Difference).value_or(0);
    if (atTable < CurrentChaal) ChaalAmountText->SetText(atTable.ToString());
    ChaalAmountView->SetActive(true);
}

void TableController::ShowChaalAmountView() {
    SetStepsDisabled(true, true);
    ChaalAmountView->SetActive(true);
}

void TableController::RaiseStake() {
    if (MaxClickDisable) return;
    SoundManager::instance->StartAudioClickSound();
    // Never below the least stake: a blind bound from a low table limit would offer a stake the dealer refuses.
    SetStake(std::max(RaiseBound(), MinChaalAmount));
    SetStepsDisabled(CurrentChaalAmount <= MinChaalAmount, true);
}

void TableController::HalveStake() {
    if (MinClickDisable) return;
    SoundManager::instance->StartAudioClickSound();
    // Halving rests on the least stake, which is as low as the dealer accepts.
    SetStake(std::max(CurrentChaalAmount / 2, MinChaalAmount));
    SetStepsDisabled(CurrentChaalAmount <= MinChaalAmount, CurrentChaalAmount >= MaxChaalAmount);
}

// A blind stake counts double, so it may only reach half of the table's limit.
Decimal TableController::RaiseBound() const {
    const std::optional<Decimal> limit = SavedChaalLimit();
    if (ChaalButtonText->Text() != kBlindCaption || !limit) return MaxChaalAmount;
    return std::min(MaxChaalAmount, *limit / 2);
}

void TableController::SetStake(Decimal stake) {
    CurrentChaalAmount = stake;
    ChaalAmountText->SetText(CommonUtils::getCoinsInWord(stake));
}

void TableController::SetStepsDisabled(bool minus, bool plus) {
    MinClickDisable = minus;
    MinusAmountButton->SetInteractable(!minus);
    MinusAmountButton->setProperty("face", minus ? MinusSpriteGrey : MinusSprite);

    MaxClickDisable = plus;
    PlusAmountButton->SetInteractable(!plus);
    PlusAmountButton->setProperty("face", plus ? PlusSpriteGrey : PlusSprite);
}
