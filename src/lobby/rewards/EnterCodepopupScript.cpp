/*
 * Posts the typed code and gets the answer as another notification: success closes the popup,
 * either refusal shows its status and leaves the popup open.
 */
#include "lobby/rewards/EnterCodepopupScript.h"

#include "foundation/records/SocialRecords.h"
#include "lobby/LobbyNotifications.h"

REGISTER_COMPONENT(EnterCodepopupScript)

void EnterCodepopupScript::OnEnable() {
    Observe(SuccessRedeem, &EnterCodepopupScript::HideEnterCodepopup);
    Observe(AlreadyRedeem, &EnterCodepopupScript::ShowRefusal);
    Observe(InvalidCode, &EnterCodepopupScript::ShowRefusal);
    // Removes a refusal left from an earlier opening.
    ErrorMessageText->SetText("");
    EnterCodeText->Focus();
}

void EnterCodepopupScript::OnStart() {
    CloseButton->OnClick.Add(this, &EnterCodepopupScript::HideEnterCodepopup);
    EnterButton->OnClick.Add(this, &EnterCodepopupScript::EnterCodeButton);
}

void EnterCodepopupScript::EnterCodeButton() {
    if (EnterCodeText->Text().isEmpty()) return;
    // Posted before the field is cleared, since the code is read from the field.
    Post(LobbyNotifications::EnterCodeTableData, EnterCodeText->Text());
    EnterCodeText->SetText("");
}

void EnterCodepopupScript::ShowRefusal(const Notification& answer) {
    ErrorMessageText->SetText(answer.As<JsonUtils::RefrralCodeData>().Status);
}
