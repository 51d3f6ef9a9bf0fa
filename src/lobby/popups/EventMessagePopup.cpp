/*
 * Raises and lowers the message together with its parent, so no hub notification is needed.
 */
#include "lobby/popups/EventMessagePopup.h"

REGISTER_COMPONENT(EventMessagePopup)

void EventMessagePopup::Show(const QString& message) {
    Object()->Parent()->SetActive(true);
    SetActive(true);
    SetMessage(message);
}

void EventMessagePopup::OnOk() {
    SetActive(false);
    Object()->Parent()->SetActive(false);
}
