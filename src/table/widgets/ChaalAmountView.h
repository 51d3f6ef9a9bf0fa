#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A seat's last stake, and whether it was played blind or seen.
class ChaalAmountView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, ChaalValueText)
    SCENE_REF(Label, ChaalTypeText)

    // A type that is neither blind nor seen keeps the caption.
    void Show(const Decimal& Value, int Type);
    void Hide() { SetActive(false); }
};
