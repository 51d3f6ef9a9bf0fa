#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// The labels of one cell of the range grid.
class RangeItemScript : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF_OPTIONAL(Label, RangeStage)
    SCENE_REF_OPTIONAL(Label, RangeName)
    SCENE_REF_OPTIONAL(Label, CoinRange)
    SCENE_REF_OPTIONAL(Label, Extra)
    SCENE_REF_OPTIONAL(Label, DailyBonus)
    SCENE_REF_OPTIONAL(Label, CoinTransfer)
};
