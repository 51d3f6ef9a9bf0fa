#include "account/settings/PasswordChangeView.h"

#include "lobby/ChooseGameSceneScript.h"
#include "server/PhotonManager.h"

REGISTER_COMPONENT(PasswordChangeView)

// It opens as new, also when the last request was never answered.
void PasswordChangeView::OnEnable() {
    password->SetText({});
    confirmPassword->SetText({});
    message->SetText({});
    submitButton->SetInteractable(true);
    password->Focus();
}

void PasswordChangeView::OnStart() {
    PhotonManager::PasswordChangeEventer.Add(this, &PasswordChangeView::passwordChangeEvent);
}

void PasswordChangeView::submit() {
    message->SetText({});
    if (password->Text().trimmed().isEmpty()) return message->SetText("Password can't be empty!");
    if (password->Text() != confirmPassword->Text()) return message->SetText("Confirm Password not matched!");

    submitButton->SetInteractable(false);
    ChooseGameSceneScript::Instance->changePasswordRpc({{"NewPassword", password->Text()}});
}

void PasswordChangeView::passwordChangeEvent(const ChangePasswordModel& answer) {
    message->SetText(answer.Msg);
    submitButton->SetInteractable(true);
}
