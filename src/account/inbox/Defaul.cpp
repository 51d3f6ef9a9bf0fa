/*
 * Builds the message rows anew for each list that arrives. WireRow() is the hook by which a
 * derived list makes its rows react to a tap, and OnClickedButton() is there for it to call,
 * passing the message on to the lobby.
 */
#include "account/inbox/Defaul.h"

#include "account/inbox/NotificationListItemScript.h"
#include "lobby/LobbyNotifications.h"

REGISTER_COMPONENT(Defaul)
REGISTER_COMPONENT(NotificationListItemScript)

namespace {
constexpr int kInitialItemCount = 10;
constexpr int kRowHeight = 165;
constexpr int kFewestThatScroll = 5;
constexpr int kShortListHeight = 720;
}  // namespace

Defaul::Defaul() {
    columCount = 1;
    itemCount = kInitialItemCount;
}

void Defaul::Generatelist(const Notification& inbox) {
    const auto& messages = inbox.As<std::vector<JsonUtils::InboxData>>();
    ClearCells();
    itemCount = static_cast<int>(messages.size());
    Log::Debug("Plan Count" + QString::number(itemCount));

    // With one column, 6 messages make the content 6 * 165 = 990 high; fewer than five get the
    // fixed height.
    const bool scrolls = itemCount >= kFewestThatScroll;
    if (scrolls) rowCount = itemCount / columCount;
    SetContentHeight(scrolls ? rowCount * kRowHeight : kShortListHeight);

    for (int position = 0; position < itemCount; ++position) {
        const JsonUtils::InboxData& message = messages[position];
        // A skipped message still uses up its position: if the second of three is empty, the rows
        // read 1 and 3.
        if (message.Msg.isEmpty()) continue;
        const Ref<SceneObject> row = AddCell();
        WireRow(*row, position, message);
        row->GetComponent<NotificationListItemScript>()->SetDetailOfOffer(message, position);
    }
}

void Defaul::OnClickedButton(int position, const JsonUtils::InboxData& message) {
    LogClick(position);
    Post(LobbyNotifications::SendInboxRead, message);
}
