#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A line that shows for a moment above whatever is on screen, and takes no taps.
class Toast : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, Message)

    // Replaces the one that is showing.
    static void Show(const QString& text);

protected:
    void OnStart() override;

private:
    static inline Ref<Toast> showing_;
};
