#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A speech bubble that goes away by itself.
class ChatView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, ChatMessage)

    void Show(const QString& message);
    void Hide() { SetActive(false); }

private:
    Routine HideLater();

    RoutineHandle hiding_;
};
