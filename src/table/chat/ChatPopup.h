/*
 * Declares the popup in which a player picks or types a chat line. It talks to the rest of the
 * table through notifications: it hears SEND_DEFAULT_MESSAGE while enabled and posts SEND_MESSAGE
 * with the line to be said.
 */
#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// Picks or takes a line to be said at the player's seat.
class ChatPopup : public SceneComponent {
    Q_OBJECT

public:
    // Carries the line, as a QString.
    static inline const QString SEND_MESSAGE = "ChatPopUp.SendMessage";
    // Carries a JsonUtils::ChattingMessage.
    static inline const QString SEND_DEFAULT_MESSAGE = "ChatPopUp.SendDefaultMessage";
    // Set in OnStart, so it is empty until the popup has started once.
    static inline Ref<ChatPopup> Instance;

    SCENE_REF(Button, CloseButton)
    SCENE_REF(InputField, MessageInput)
    SCENE_REF(Button, SendMessageButton)
    SCENE_REF(Button, ChatMessage1)
    SCENE_REF(Button, ChatMessage2)
    SCENE_REF(Button, ChatMessage3)
    SCENE_REF(Button, ChatMessage4)
    Q_PROPERTY(QStringList fixedLines READ FixedLines CONSTANT)

    static QStringList FixedLines();

    void HidePopup();
    void GetMessageFromInputField();
    // Overwrites a half-typed line and sends at once, without waiting for the send button.
    void SetTextOnMessage(int position);
    void SendDefaultMessage(const Notification& notification);

protected:
    void OnEnable() override { Observe(SEND_DEFAULT_MESSAGE, &ChatPopup::SendDefaultMessage); }
    void OnStart() override;
    void OnDisable() override { StopObserving(); }
};
