/*
 * Clears both inputs and the validation text at each enable, focusing the password last.
 */
#include "server/login/LoginPanel.h"

REGISTER_COMPONENT(LoginPanel)

void LoginPanel::OnEnable() {
    Username->Focus();
    Username->SetText({});
    ValidationMsg->SetText({});
    Password->Focus();
    Password->SetText({});
}
