/*
 * Fills a boot slider from the stored range and hands the player's choice to the GameController.
 * Start-up sets the slider's limits and draws the marks; after that ShowBoot moves the slider and
 * SliderBoot reads it back as a decimal, so the label shows what the slider really took. Creating
 * first checks the score against the label, while joining needs only a code that is not blank.
 */
#include "lobby/tables/PrivateTablePopupScript.h"

#include "foundation/saved/PlayerConfig.h"
#include "lobby/popups/ChoosePopScript.h"
#include "lobby/tables/BootRange.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "server/GameController.h"

REGISTER_COMPONENT(PrivateTablePopupScript)

namespace {
// A tiny step over a wide range would otherwise freeze the game.
constexpr int kMostMarks = 100;
constexpr int kBootDecimals = 4;
}  // namespace

void PrivateTablePopupScript::OnEnable() {
    Observe(PRIVATE_TABLE_CODE_INVALID, &PrivateTablePopupScript::CodeInvalid);
    MessageText->SetText("");
    EnterCodeText->Focus();
    EnterCodeText->SetText("");
}

void PrivateTablePopupScript::OnStart() {
    ClosablePopup::OnStart();
    Service<Device>().multiTouchEnabled = false;
    HideMessage();
    EnterButton->OnClick.Add(this, &PrivateTablePopupScript::EnterinTable);
    CreateButton->OnClick.Add(this, &PrivateTablePopupScript::CreaterTable);
    SetupSliderRange();
}

void PrivateTablePopupScript::SetupSliderRange() {
    // The lobby opens this popup only with a usable range.
    const BootRange range = BootRange::Stored().value();
    SelectionSlider->SetMaximum(range.most.ToDouble());
    SelectionSlider->SetMinimum(range.least.ToDouble());
    BootDiffrence = range.step;

    int marks = 0;
    for (Decimal boot = range.least; boot <= range.most && marks++ < kMostMarks; boot += BootDiffrence) {
        // Moves the real slider to each boot, because a mark takes its x from where the handle
        // then stands; 100 to 500 by 100 gives five marks. ShowBoot afterwards puts the slider
        // back at the least boot.
        SelectionSlider->SetValue(boot.ToDouble());
        const Ref<SceneObject> mark = ScalBarParent->Instantiate(MeasurementTape);
        mark->SetPosition({SliderHandle->Position().x(), ScalBarParent->Position().y()});
        mark->Children().at(0)->GetComponent<Label>()->SetText(boot.ToString());
    }
    ShowBoot(range.least);
}

void PrivateTablePopupScript::SliderButtonUp() {
    // At a step of 100, 260 gives 2.6, then 3, then 300; 250 is a tie and goes to the even 2, so
    // to 200.
    ShowBoot((SliderBoot() / BootDiffrence).Round() * BootDiffrence);
}

Decimal PrivateTablePopupScript::SliderBoot() const {
    // Four fixed decimals drop the noise of a double, and normalizing turns "300.0000" into "300".
    return Decimal::Parse(QString::number(SelectionSlider->Value(), 'f', kBootDecimals)).Normalized();
}

// By way of the slider, which keeps it within the range.
void PrivateTablePopupScript::ShowBoot(const Decimal& boot) {
    SelectionSlider->SetValue(boot.ToDouble());
    Text_BootAmount->SetText(SliderBoot().ToString());
}

bool PrivateTablePopupScript::Validate() {
    // An unreadable score counts as zero and so fails for a boot above zero.
    const Decimal score = Decimal::TryParse(PlayerConfig::Player().Score).value_or(0);
    if (score >= Decimal::Parse(Text_BootAmount->Text())) return true;
    HidePrivateTablePopup();
    ChoosePopScript::Instance->ShowMessagePopup(
        "You don't have enough chips to create private table with the boot amount you selected. \n"
        "Please contact to Support Team.");
    return false;
}

void PrivateTablePopupScript::CreaterTable() {
    if (!Validate()) return;
    Post(LobbyNotifications::SHOW_POPUP);
    // Saved first, as CreatePrivateTable takes no amount.
    PlayerConfig::SetCustomBootAmount(SliderBoot().ToString());
    GameController::Instance->CreatePrivateTable();
}

void PrivateTablePopupScript::EnterinTable() {
    const QString code = EnterCodeText->Text().trimmed();
    if (code.isEmpty()) return ShowMessage("Please enter code!");
    GameController::Instance->JoinPrivateTable(code);
}

void PrivateTablePopupScript::ShowMessage(const QString& text) {
    ShowMessage();
    MessageText->SetText(text);
}

void PrivateTablePopupScript::CodeInvalid() {
    Post(LobbyNotifications::HIDE_POPUP);
}
