#pragma once

#include "foundation/records/PlayerDataModel.h"
#include "lobby/popups/ClosablePopup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

// Lets a player with more coins than a table allows choose the pocket: the part that goes to the table.
class BankPopupScript : public ClosablePopup {
    Q_OBJECT

public:
    SCENE_REF(Button, okButton)
    SCENE_REF_OPTIONAL(SceneObject, ScrollBar)
    SCENE_REF(Label, BankCoinText)
    SCENE_REF(Label, PoketCoinText)
    SCENE_REF(Slider, mainSlider)  // per cent of FinalCoin
    Decimal FinalCoin;             // the most that may go to the table
    Decimal Diffrence;             // what stays in the bank
    PlayerDataModel PlayerData;

    // How many digits the player's chips at a table may have; none when that is unreadable.
    static std::optional<int> TableDigits(const PlayerDataModel& player);

    void ValueChangeCheck();
    void ShowSettingPopup() { SetActive(true); }
    void HideBuyPopup() { Close(); }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Decimal Pocket() const;
    void Confirm();
};
