/*
 * Turns a typed line, a fixed line or a default message into a SEND_MESSAGE post and then closes
 * the popup. Fixed lines are put through the input field, so they take the same path as typed
 * ones.
 */
#include "table/chat/ChatPopup.h"

#include "foundation/records/CommonDataRecords.h"
#include "table/popups/PopupHandler.h"

REGISTER_COMPONENT(ChatPopup)

QStringList ChatPopup::FixedLines() {
    return {"Please play Blind", "Please play Fast", "That's how you win it", "I Love Vellorin TeenPatti"};
}

void ChatPopup::OnStart() {
    Instance = this;
    CloseButton->OnClick.Add(this, &ChatPopup::HidePopup);
    SendMessageButton->OnClick.Add(this, &ChatPopup::GetMessageFromInputField);
    MessageInput->OnSubmit.Add(this, &ChatPopup::GetMessageFromInputField);
    for (int position = 0; const Ref<Button>& button : {ChatMessage1, ChatMessage2, ChatMessage3, ChatMessage4}) {
        button->OnClick.Add(this, [this, position] { SetTextOnMessage(position); });
        ++position;
    }
}

void ChatPopup::HidePopup() {
    SetActive(false);
    Post(PopupHandler::CLOSE_OVERLAY);
}

void ChatPopup::GetMessageFromInputField() {
    const QString line = MessageInput->Text();
    // An empty field sends nothing and leaves the popup open.
    if (line.isEmpty()) return;
    Post(SEND_MESSAGE, line);
    MessageInput->SetText({});
    HidePopup();
}

void ChatPopup::SetTextOnMessage(int position) {
    // A position outside the list keeps what was typed.
    MessageInput->SetText(FixedLines().value(position, MessageInput->Text()));
    GetMessageFromInputField();
}

void ChatPopup::SendDefaultMessage(const Notification& notification) {
    Post(SEND_MESSAGE, notification.As<JsonUtils::ChattingMessage>().Message);
    HidePopup();
}
