/*
 * Shows the referral terms through Fill, from the stored player data at each opening and from
 * InviteData notifications while enabled.
 */
#include "lobby/rewards/InvitePopup.h"

#include "lobby/StoredAnswers.h"
#include "lobby/popups/ChoosePopScript.h"

REGISTER_COMPONENT(InvitePopup)

void InvitePopup::OnEnable() {
    Observe(InviteData, [this](const Notification& terms) { Fill(terms.As<JsonUtils::InviteData>()); });
    // At every opening: the first may have come before the player's data.
    SetInviteData();
}

void InvitePopup::OnStart() {
    CloseButton->OnClick.Add(this, &InvitePopup::HideInvitePopup);
    RefrralClameButton->OnClick.Add(this, &InvitePopup::ShowEnterCodePopup);
    ShareRefferalCodeButton->OnClick.Add(this, &InvitePopup::Share);
    FacebookButton->OnClick.Add(this, &InvitePopup::Share);
}

void InvitePopup::SetInviteData() {
    // With nothing stored the labels keep what they had.
    if (const auto terms = StoredEntry(&JsonUtils::CommonUserData::invitedate)) Fill(*terms);
}

void InvitePopup::Fill(const JsonUtils::InviteData& terms) {
    OfferCoinText->SetText(terms.InviteeCoins);
    OfferHammerText->SetText(terms.InviteeHammer);
    InviteCoinText->SetText(terms.InvitorCoins);
    ReffralCodeText->SetText(terms.RefferCode);
}

void InvitePopup::ShowEnterCodePopup() {
    // Not Close, which would also hide the hub: the hub then stops observing and would miss the
    // notification posted next.
    SetActive(false);
    Post(ChoosePopScript::ShowEnterCodePopup);
}

void InvitePopup::Share() {
    Close();
    Post(LobbyNotifications::RefferalCodeShare);
}
