#pragma once

#include "account/social/FBController.h"
#include "lobby/popups/ClosablePopup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "server/IGameController.h"

// The player's switches, language and links, in the lobby and at the table.
class SettingsPopup : public ClosablePopup {
    Q_OBJECT

public:
    SCENE_REF(Button, btnFacebookSignIn)
    SCENE_REF(Button, btnAboutUs)
    SCENE_REF(Button, btnSupport)
    SCENE_REF(Button, btnSound)
    SCENE_REF(Button, btnVibrate)
    SCENE_REF(Button, btnTC)
    SCENE_REF(Button, btnRateUs)
    // The scene says what these two open.
    SCENE_REF(Button, btnPolicy)
    SCENE_REF(Button, btnChangePassword)
    SCENE_REF(Label, PlayerId)
    SCENE_REF(Dropdown, dropdown)

    ::FBController FBController;
    Ref<IGameController> GameControllerInstance;
    QStringList options;

    void ShowSettingPopup() { SetActive(true); }
    void HideSettingPopup() { Close(); }

    // Shows the switches as they are saved.
    void CheckDefault();
    Q_INVOKABLE void OnLanguageChange(int index);
    void FacebookLogin();

    void ShowAnoutPopup();
    void ShowSupportPopup();
    static void RateUs();

protected:
    void OnCreate() override { FBController.init(); }
    void OnEnable() override;
    void OnStart() override;

private:
    void ToggleSound();
    void ToggleVibration();
    void ListLanguages();
};
