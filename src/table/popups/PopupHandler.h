/*
 * Opens the table's popups as layers and closes them together. The Show methods go through Open,
 * which activates the hub and the popup and notes the popup in opened_; CloseOverlay hides all
 * that were noted and then the hub. A popup that wants another one opened posts a request name and
 * must leave the overlay up meanwhile.
 */
#pragma once

#include "lobby/popups/AboutUsPopup.h"
#include "lobby/popups/BotNotAvailablePopupScript.h"
#include "lobby/popups/MessagePopupScript.h"
#include "lobby/popups/SupportPopup.h"
#include "table/chat/ChatPopup.h"
#include "table/popups/InfoPopup.h"
#include "table/popups/MenuPopup.h"

// The hub of the table's popups. Its own object is their shared overlay, so it hears requests only while one is open.
class PopupHandler : public SceneComponent {
    Q_OBJECT

public:
    static inline const QString CLOSE_OVERLAY = "PopupHandler.close";
    // Handled exactly like CLOSE_OVERLAY.
    static inline const QString HideMainOverlay = "HideMainOverlay";
    static inline const QString ShowAboutUsPopup = "ShowAboutUsPopup";
    static inline const QString ShowSupportUsPopup = "ShowSupportUsPopup";
    static inline const QString ShowStorePopup = "ShowStorePopup";
    // The text lacks the constant's final "s", so a sender that types the string by hand must copy
    // the text and not the name.
    static inline const QString ShowSettingPopups = "ShowSettingPopup";

    // Each popup's object, and its script. Those of the settings and the store belong to a later folder.
    SCENE_REF(SceneObject, MenuPopup)
    SCENE_REF(MenuPopup, MenuPopupInstance)
    SCENE_REF(SceneObject, ChatPopup)
    SCENE_REF(ChatPopup, ChatPopupInstance)
    SCENE_REF(SceneObject, InformationPopup)
    SCENE_REF(InfoPopup, InformationPopupInstance)
    SCENE_REF(SceneObject, SettingPopup)
    SCENE_REF_OPTIONAL(SceneComponent, SettingPopupInstance)
    SCENE_REF(SceneObject, AboutPopup)
    SCENE_REF_OPTIONAL(AboutUsPopup, AboutUsPopup)
    SCENE_REF(SceneObject, SupportPopup)
    SCENE_REF_OPTIONAL(SupportPopup, SupportUsPopup)
    SCENE_REF(SceneObject, BuyPopup)
    SCENE_REF_OPTIONAL(SceneComponent, BuyPopupScript)
    SCENE_REF(SceneObject, MessagePopupObject)
    SCENE_REF(MessagePopupScript, MessagePopup)
    SCENE_REF(SceneObject, BotNotAvailabelPopup)
    SCENE_REF_OPTIONAL(BotNotAvailablePopupScript, BotNotAvailablePopupScript)

    void ShowMenuPopup(bool disableSwitchTable);
    void ShowChatPopup() { Open(*ChatPopup); }
    // The type is not read: enabling InfoPopup makes it show the saved table rules.
    void ShowInformationPopup(int type);
    void ShowSettingPopup() { Open(*SettingPopup); }
    void ShowBuyPopup() { Open(*BuyPopup); }
    void hideBuyPopup();
    // Calls GetBuyPlane before it opens the popup, which ShowBuyPopup does not do.
    void MenuBuyPopup();
    void MenuSettingPopup() { ShowSettingPopup(); }
    void ShowAboutPopup() { Open(*AboutPopup); }
    void ShowSupportPopup() { Open(*SupportPopup); }
    void ShowMessagePopup(const QString& text);
    void ShowBotNotAvailablePopup() { Open(*BotNotAvailabelPopup); }
    void CloseOverlay();

protected:
    void OnEnable() override;
    void OnDisable() override { StopObserving(); }

private:
    void Open(SceneObject& popup);

    // Popups in the order they were opened; one opened twice is listed twice. A popup that hides
    // itself stays listed until CloseOverlay, which empties the list before it hides the first
    // one.
    std::vector<Ref<SceneObject>> opened_;
};
