#include "account/settings/PasswordChangeView.h"

#include "foundation/saved/SavedLogin.h"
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
    requested_ = password->Text();
    ChooseGameSceneScript::Instance->changePasswordRpc({{"NewPassword", requested_}});
}

void PasswordChangeView::passwordChangeEvent(const ChangePasswordModel& answer) {
    message->SetText(answer.Msg);
    submitButton->SetInteractable(true);

    // Or the next start would log in with the old one, which the server no longer takes.
    const QString changed = std::exchange(requested_, {});
    const auto saved = SavedLogin::GetCredentials();
    if (answer.Status && saved && !changed.isEmpty()) SavedLogin::SaveCredentials({saved->userName, changed});
}
