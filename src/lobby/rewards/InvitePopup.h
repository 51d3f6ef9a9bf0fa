/*
 * Declares the popup that shows the referral terms and leads on to code entry or sharing.
 */
#pragma once

#include "foundation/records/CommonDataRecords.h"
#include "lobby/popups/HubPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The player's referral code and what it is worth.
class InvitePopup : public HubPopup {
    Q_OBJECT

public:
    // Its notification has to carry a JsonUtils::InviteData record.
    static inline const QString InviteData = "InviteData";

    SCENE_REF(Button, CloseButton)
    SCENE_REF(Button, FacebookButton)
    SCENE_REF(Button, RefrralClameButton)
    SCENE_REF(Button, ShareRefferalCodeButton)
    SCENE_REF(Label, OfferCoinText)
    SCENE_REF(Label, OfferHammerText)
    SCENE_REF(Label, InviteCoinText)
    SCENE_REF(Label, ReffralCodeText)

    void SetInviteData();
    void HideInvitePopup() { Close(); }
    // Hides this popup but leaves the hub up for the next one.
    void ShowEnterCodePopup();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopObserving(); }

private:
    void Fill(const JsonUtils::InviteData& terms);
    // Bound to both the Facebook and the share button, so the two act alike.
    void Share();
};
