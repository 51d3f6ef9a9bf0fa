/*
 * Tells the frame whether there are messages, then leaves the building of the rows to the base
 * class, which calls back into WireRow().
 */
#include "account/inbox/NotificationListScript.h"

#include "account/inbox/InboxPopup.h"

REGISTER_COMPONENT(NotificationListScript)
REGISTER_COMPONENT(InboxPopup)

void NotificationListScript::Generatelist(const Notification& inbox) {
    // The server sends an empty inbox as one message without an id.
    const auto& messages = inbox.As<std::vector<JsonUtils::InboxData>>();
    Post(messages.empty() || messages.front().Id.isEmpty() ? InboxPopup::ListIsEmpty : InboxPopup::ListNotEmpty);
    Defaul::Generatelist(inbox);
}

void NotificationListScript::WireRow(SceneObject& row, int position, const JsonUtils::InboxData& message) {
    // The message is captured by value, since the click comes after the list's notification.
    OnCellClick(row, [this, position, message] { OnClickedButton(position, message); });
}
