#pragma once

#include "platform/ui/Button.h"
#include "table/popups/PopupHandler.h"

// The root of the table scene: the buttons in its corners, the back key, and news of the player's account.
class TeenPattiSceneScript : public SceneComponent {
    Q_OBJECT

public:
    static inline const QString UpdateUserData = "UpdateUserData";

    SCENE_REF(PopupHandler, PopHandlerInstance)
    SCENE_REF(Button, MenuButton)
    SCENE_REF(Button, ChatButton)
    SCENE_REF(Button, InformationButton)
    SCENE_REF(Button, SettingButton)
    SCENE_REF(Button, BuyButton)

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { StopObserving(); }

private:
    void OnTap(Button& button, std::function<void()> open);
    void OpenMenu();
    void SaveScore(const Notification& notification);
    void LogOut();
    void ReportPurchase(const Notification& notification);
};
