#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// The summary of the last table visit. The lobby fills it.
class WinLossView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, winValue)
    SCENE_REF(Label, betValue)
    SCENE_REF(Label, finalValue)
};
