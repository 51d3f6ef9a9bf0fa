/*
 * Shows a message in the bubble and hides it 2.5 seconds later; a new message restarts the wait.
 */
#include "table/chat/ChatView.h"

REGISTER_COMPONENT(ChatView)

namespace {

constexpr double kBubbleSeconds = 2.5;

}  // namespace

void ChatView::Show(const QString& message) {
    SetActive(true);
    ChatMessage->SetText(message);
    hiding_.Stop();
    hiding_ = StartRoutine(HideLater());
}

Routine ChatView::HideLater() {
    co_await Seconds(kBubbleSeconds);
    Hide();
}
