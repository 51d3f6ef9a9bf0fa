#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The rules of the table.
class InfoPopup : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Button, CloseButton)
    SCENE_REF(Label, BootAmountText)
    SCENE_REF(Label, MaxBlindText)
    SCENE_REF(Label, MaxChaalText)
    SCENE_REF(Label, MaxPotText)
    SCENE_REF(Label, VariationText)

    // From the rules that the dealer sent last.
    void SetValues();
    // From the server's common data, for the table kind with that number.
    void SetValues(int type);

protected:
    void OnEnable() override { SetValues(); }
    void OnStart() override;

private:
    enum class Unlimited { InWords, AsNumber };

    void Fill(const QString& boot, const QString& blind, const QString& chaal, const QString& pot, Unlimited unlimited);
};
