/*
 * Collects a name and an optional email, and reports them through OnClosed. Submitting and
 * cancelling both end in Close, which hides and destroys the dialog before it tells the listeners.
 */
#include "account/social/SignInDialog.h"

REGISTER_COMPONENT(SignInDialog)

void SignInDialog::OnCreate() {
    Continue->SetInteractable(false);
    FirstName->OnValueChanged.Add(this, [this] { Continue->SetInteractable(IsFilledIn()); });
    for (const auto& field : {FirstName, LastName, Email}) field->OnSubmit.Add(this, &SignInDialog::Submit);
    Continue->OnClick.Add(this, &SignInDialog::Submit);
    Cancel->OnClick.Add(this, [this] { Close(std::nullopt); });
    FirstName->Focus();
}

bool SignInDialog::IsFilledIn() const {
    return !FirstName->Text().trimmed().isEmpty();
}

void SignInDialog::Submit() {
    // Submitting from a field does not pass through the Continue button, so the name is checked
    // again here.
    if (IsFilledIn()) Close(Person{FirstName->Text().trimmed(), LastName->Text().trimmed(), Email->Text().trimmed()});
}

void SignInDialog::Close(const std::optional<Person>& person) {
    SetActive(false);
    Object()->Destroy();
    OnClosed(person);
}
