#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// The four limits of the table, as bare numbers.
class TableInfoView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, bootAmountText)
    SCENE_REF(Label, blindLimitText)
    SCENE_REF(Label, chaalLimitText)
    SCENE_REF(Label, potLimitText)

protected:
    void OnStart() override;

private:
    void Fill();
};
