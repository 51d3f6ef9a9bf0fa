#pragma once

#include "lobby/popups/HubPopup.h"
#include "platform/ui/Button.h"

// A VIP popup that either of its two buttons closes. No scene places it.
class VipBuyScript : public HubPopup {
    Q_OBJECT

public:
    SCENE_REF(Button, ClosButton)
    SCENE_REF(Button, Test)

    void ShowSettingPopup() { SetActive(true); }
    void HideVipPopup() { Close(); }

protected:
    void OnStart() override {
        for (const auto& button : {ClosButton, Test}) button->OnClick.Add(this, &VipBuyScript::HideVipPopup);
    }
};
