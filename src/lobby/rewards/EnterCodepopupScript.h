/*
 * Declares the code entry and the answers it listens for while enabled.
 */
#pragma once

#include "lobby/popups/HubPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

// Takes another player's referral code.
class EnterCodepopupScript : public HubPopup {
    Q_OBJECT

public:
    // These three names are the possible answers to a posted code.
    static inline const QString SuccessRedeem = "SuccessRedeem";
    static inline const QString AlreadyRedeem = "AlreadyRedeem";
    static inline const QString InvalidCode = "InvalidCode";

    SCENE_REF(Button, CloseButton)
    SCENE_REF(Button, EnterButton)
    SCENE_REF(InputField, EnterCodeText)
    SCENE_REF(Label, ErrorMessageText)

    void EnterCodeButton();
    // Serves both the close button and the SuccessRedeem answer.
    void HideEnterCodepopup() { Close(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopObserving(); }

private:
    // Handles both refusals; the notification has to carry a RefrralCodeData.
    void ShowRefusal(const Notification& answer);
};
