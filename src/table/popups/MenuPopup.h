/*
 * Names the menu's messages and holds its buttons. Switching and leaving are announced as posted
 * strings, so a listener must observe these same constants.
 */
#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"

class MenuPopup : public SceneComponent {
    Q_OBJECT

public:
    static inline const QString EXIT_LOBBY = "MenuPopup.Exit_Lobby";
    static inline const QString SWITCH_TABLE = "MenuPopup.Switch_Table";
    static inline const QString DISABLE_SWITCH_TABLE = "MenuPopup.Disable_Switch_Table";

    SCENE_REF(Button, CloseButton)
    SCENE_REF(Button, SwitchTableButton)
    SCENE_REF(Button, StoreButton)
    SCENE_REF(Button, SettingsButton)
    SCENE_REF(Button, ExitLobbyButton)

    void DisableSwitchTable() { SwitchTableButton->SetInteractable(false); }
    /* Invokable, so that QML can call it by name as well as through the CloseButton handler. */
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OpenStore();

protected:
    void OnStart() override;

private:
    void ExitToLobby();
    void HandOver(const QString& popupRequest);
};
