#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A line of the chat history.
class ChatMessage : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, message)

    void GetMessage(const QString& msg) { message->SetText(msg); }
};
