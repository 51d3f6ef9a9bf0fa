#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// A notification at the top of the window, for a few seconds.
class PushBanner : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, Title)
    SCENE_REF(Label, Body)

protected:
    void OnStart() override {
        CallAfter(kSeconds, [this] { Object()->Destroy(); });
    }

private:
    static constexpr double kSeconds = 4;
};
