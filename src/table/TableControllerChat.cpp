/*
 * Carries chat both ways: a typed line is raised as a room event, and each line that arrives is
 * shown in the large bubble and added to the history. Sending leaves the input field filled; it is
 * cleared when the player's own line comes back through OnChatMessageResponse. The bubbles at the
 * seats are separate and are filled by ShowMessage.
 */
#include "server/GameController.h"
#include "table/TableController.h"
#include "table/TableRoom.h"
#include "table/chat/ChatMessage.h"

namespace {

constexpr double kBubbleGrowSeconds = 1;
// Counted from the arrival of the line and not from the end of the growth: the bubble grows for 1
// s, stands for 2 s and is gone after 3.5 s.
constexpr double kBubbleShownSeconds = 3;
constexpr double kBubbleShrinkSeconds = 0.5;
constexpr Vec2 kLineScale{1.3, 1};
constexpr double kLineGrowSeconds = 0.1;
constexpr double kScrollDelaySeconds = 0.5;
constexpr double kScrollSeconds = 0.2;

}  // namespace

std::array<ChatView*, 7> TableController::SeatBubbles() const {
    return {ChatView0, ChatView1, ChatView2, ChatView3, ChatView4, ChatView5, ChatView6};
}

void TableController::ShowMessage(int localPosition, const QString& message) {
    const auto bubbles = SeatBubbles();
    // The size is compared as a signed number, so a negative position is not turned into a huge
    // index.
    if (localPosition >= 0 && localPosition < std::ssize(bubbles)) bubbles[localPosition]->Show(message);
}

void TableController::HideChatViews() {
    for (ChatView* bubble : SeatBubbles()) bubble->Hide();
}

void TableController::ChatButtonClick(Label* msg) {
    Chat_Text->SetText(Ref(msg)->Text());
}

void TableController::OnClickSendButton() {
    if (Chat_Text->Text().isEmpty()) return;
    const PlayerDataModel me = PlayerConfig::Player();
    TableRoom::Raise(PhotonEventCodes::CHAT_MESSAGE, JsonUtils::ChatModel{me.UserID, Chat_Text->Text(), me.UserName});
}

void TableController::OnChatMessageResponse(const JsonUtils::ChatModel& line) {
    // Another player's line must not wipe what this one is typing.
    const bool own = line.UserId == PlayerConfig::Player().UserID;
    if (own) Chat_Text->SetText({});

    const QString text = line.UserName + " Says: " + line.message;
    ChatMessage->GetComponent<ChatView>()->Show(text);
    Tween::Scale(ChatMessage, {1, 1}, kBubbleGrowSeconds);
    StartRoutine(ShrinkChatBubbleLater());

    const GameController& app = *GameController::Instance;
    const Ref<SceneObject> row = ChatContent->Instantiate(own ? app.Message1 : app.Message2);
    Tween::Scale(row, kLineScale, kLineGrowSeconds);
    // The :: picks the component class, since the scene object member ChatMessage hides it here.
    row->GetComponent<::ChatMessage>()->GetMessage(text);
    ChatMessagesList.push_back(row);
    StartRoutine(ScrollChatLater());
}

Routine TableController::ShrinkChatBubbleLater() {
    co_await Seconds(kBubbleShownSeconds);
    Tween::Scale(ChatMessage, {0, 0}, kBubbleShrinkSeconds);
}

Routine TableController::ScrollChatLater() {
    // By then the new row has finished its growth of 0.1 s, so the scroll works with its final
    // size.
    co_await Seconds(kScrollDelaySeconds);
    Tween::Property(ChatScrollReact, "verticalPosition", 0.0, kScrollSeconds);
}
