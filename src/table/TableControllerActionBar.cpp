/*
 * Turns taps on the action bar into moves. During the player's turn a tap posts its notification
 * at once; while a box is visible on the button, the same tap only ticks or clears that box, and
 * the game's states read it through the IsAuto methods. ShowFooterview hides the buttons at the
 * start of a hand, and the Show and Enable calls bring back those that the turn allows.
 */
#include "foundation/CommonUtils.h"
#include "foundation/sound/SoundManager.h"
#include "table/TableController.h"
#include "table/TableRoom.h"

namespace {

const QString kShowCaption = "Show";
const QString kSideShowCaption = "Side Show";
// Stands for an absent limit and is compared exactly, so -1 becomes "No limit" while 0 is still
// written as an amount.
constexpr Decimal kNoLimit = -1;

QString LimitInWords(const Decimal& limit) {
    return limit == kNoLimit ? "No limit" : CommonUtils::getCoinsInWord(limit);
}

// Chaal and pack cannot both be booked.
void Toggle(ImageCheck& box, ImageCheck& rival) {
    // With pack booked, a tap that ticks chaal clears pack. A tap that unticks chaal leaves pack
    // as it is, so both can end up empty.
    box.CheckClicked();
    if (box.IsChecked()) rival.Reset();
}

// The reset comes first, so the box never appears with an old tick.
void Offer(ImageCheck& box) {
    box.Reset();
    box.ToggleVisibility(true);
}

}  // namespace

void TableController::WireActionBar() {
    ChaalButton->OnClick.Add(this, &TableController::OnChaalClick);
    PackButton->OnClick.Add(this, &TableController::OnPackClick);
    ShowButton->OnClick.Add(this, &TableController::OnShowClick);
    SideAccept->OnClick.Add(this, [this] { AnswerSideShow(SIDE_SHOW_ACCEPT); });
    SideShowReject->OnClick.Add(this, [this] { AnswerSideShow(SIDE_SHOW_REJECT); });
    HammerViewButton->OnClick.Add(this, [this] { Post(HAMMER_CLICK); });
    PlusAmountButton->OnClick.Add(this, &TableController::RaiseStake);
    MinusAmountButton->OnClick.Add(this, &TableController::HalveStake);
}

void TableController::OnChaalClick() {
    HideShowButton();
    IsChaal = true;
    // The box's visibility is the only sign of whose turn it is here, so the boxes must be hidden
    // before the player's turn begins, or the tap books a move instead of making it.
    if (ImageCheckChaal->GetVisibility()) {
        Toggle(*ImageCheckChaal, *ImageCheckPack);
    } else {
        Post(CHAAL_BUTTON_CLICK, CurrentChaalAmount.ToString());
    }
}

void TableController::OnPackClick() {
    if (ImageCheckPack->GetVisibility()) {
        Toggle(*ImageCheckPack, *ImageCheckChaal);
    } else {
        Post(PACK_BUTTON_CLICK);
    }
}

void TableController::OnShowClick() {
    HideChaalButton();
    if (ImageCheckShow->GetVisibility()) {
        ImageCheckShow->CheckClicked();
    } else {
        Post(SHOW_BUTTON_CLICK);
    }
    // ShowShowButton wrote this caption from the same constants, so the comparison holds only
    // while both use them. A side show raises no event here.
    if (ShowButtonText->Text() == kShowCaption) {
        TableRoom::Raise(PhotonEventCodes::SHOW_EVENT_POPUP,
                         QString(PlayerConfig::Player().UserName + " ask for show"));
    }
}

void TableController::AnswerSideShow(const QString& answer) {
    SoundManager::instance->StartAudioSideShowAcDcSound();
    Post(answer);
}

void TableController::ShowShowButton(bool sideShow) {
    ShowButtonText->SetText(sideShow ? kSideShowCaption : kShowCaption);
    ShowButton->SetActive(true);
}

void TableController::ShowFooterview() {
    // Every hand's display begins here, also one that is rebuilt without a reset.
    RestoreMainPot();
    FooterView->SetActive(true);
    HideChatButton();
    HidePackButton();
    HideGameLimitView();
    HideChaalButton();
    HideShowButton();
}

void TableController::ShowGameLimitView(Decimal MaxBlindLimit, Decimal MaxChaalLimit, std::int64_t BootAmount,
                                        Decimal MaxPot) {
    GameLimitView->SetActive(true);
    MaxChaalText->SetText(LimitInWords(MaxChaalLimit));
    MaxPotText->SetText(LimitInWords(MaxPot));
    MaxBlindText->SetText(CommonUtils::getCoinsInWord(MaxBlindLimit));
    BootAmountText->SetText(CommonUtils::getCoinsInWord(BootAmount));
}

void TableController::SetHukumCardImage(int CardNumber) {
    HukumCard->SetPicture("cards/" + QString::number(CardNumber));
}

void TableController::ResetCheckboxs() {
    ImageCheckChaal->Reset();
    ImageCheckPack->Reset();
    ImageCheckShow->Reset();
}

void TableController::EnablePackChaalCheckbox() {
    Offer(*ImageCheckChaal);
    Offer(*ImageCheckPack);
}

void TableController::DisablePackChaalCheckbox() {
    ImageCheckChaal->ToggleVisibility(false);
    ImageCheckPack->ToggleVisibility(false);
}

void TableController::EnableShowCheckbox() {
    Offer(*ImageCheckShow);
}
