/*
 * Declares the calls that bring up the lobby's popups. Most Show methods differ only in the root
 * they pass to Open; a few also fill a script or post a request. Observing ends in OnDisable, so
 * notifications reach the hub only while it is up, and when it is down a popup has to be raised by
 * a direct call.
 */
#pragma once

#include "lobby/popups/BlockPopupScript.h"
#include "lobby/popups/MessagePopupScript.h"
#include "lobby/rewards/BonusPopupScript.h"
#include "lobby/rewards/GiftPopupScript.h"

// The lobby's popup hub: a backdrop with every popup as a child, shown only while one of them is open.
class ChoosePopScript : public SceneComponent {
    Q_OBJECT

public:
    // The same string that HubPopup::Close posts, so a popup can take the hub down without knowing
    // its class.
    static inline const QString HideMainOverlay = HubPopup::kHideHub;
    // This name and the next two open a popup by notification, for a popup that is already up in
    // the hub and wants to lead to another.
    static inline const QString ShowAboutUsPopup = "ShowAboutUsPopup";
    static inline const QString ShowSupportUsPopup = "ShowSupportUsPopup";
    static inline const QString ShowEnterCodePopup = "ShowEnterCodePopup";
    static inline const QString ShowBonusPopup = "ShowBonusPopup";
    // Set in OnStart, so it holds nothing until the hub has started.
    static inline Ref<ChoosePopScript> Instance;

    // The popups' roots.
    SCENE_REF(SceneObject, SettingPopup)
    SCENE_REF(SceneObject, BuyPopup)
    SCENE_REF(SceneObject, AboutPopup)
    SCENE_REF(SceneObject, SupportPopup)
    SCENE_REF(SceneObject, PrivateTablePopup)
    SCENE_REF(SceneObject, MessagePopupObject)
    SCENE_REF(SceneObject, EnterCodePopup)
    SCENE_REF(SceneObject, InboxPopups)
    SCENE_REF(SceneObject, InvitePopups)
    SCENE_REF(SceneObject, ComingSoonPopup)
    SCENE_REF(SceneObject, BonusPoupPopup)
    SCENE_REF(SceneObject, UpdatePopup)
    SCENE_REF(SceneObject, NotBotPopup)
    SCENE_REF(SceneObject, GiftPopup)
    SCENE_REF(SceneObject, VipCloubPopup)
    SCENE_REF(SceneObject, RangePopup)
    SCENE_REF(SceneObject, BlockUserPopup)
    SCENE_REF(SceneObject, AvtarPopup)
    SCENE_REF(SceneObject, CoinLimitPopup)
    SCENE_REF(SceneObject, BankPopup)
    SCENE_REF(Button, popupBgLayer)

    // The scripts that the hub fills.
    SCENE_REF(MessagePopupScript, MessagePopup)
    SCENE_REF(BonusPopupScript, BonusPopupScript)
    SCENE_REF(GiftPopupScript, GiftPopupScript)
    SCENE_REF(BlockPopupScript, BlockPopupScript)

    // The others, which it only holds for the scene.
    SCENE_REF_OPTIONAL(SceneComponent, PopSetting)
    SCENE_REF_OPTIONAL(SceneComponent, BuyPopups)
    SCENE_REF_OPTIONAL(SceneComponent, AboutUsPopup)
    SCENE_REF_OPTIONAL(SceneComponent, SupportUsPopup)
    SCENE_REF_OPTIONAL(SceneComponent, PrivateTablePopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, EnterCodepopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, InboxPopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, InvitePopup)
    SCENE_REF_OPTIONAL(SceneComponent, CommingSoonScript)
    SCENE_REF_OPTIONAL(SceneComponent, UpdatepopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, BotNotAvailablePopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, VipBuyScript)
    SCENE_REF_OPTIONAL(SceneComponent, RangePopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, AvtarPopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, BankPopupScript)
    SCENE_REF_OPTIONAL(SceneComponent, Vipclubscript)

    void ShowSettingPopup() { Open(SettingPopup); }
    void ShowBankPopup() { Open(BankPopup); }
    // Also handles the ShowEnterCodePopup notification. A method cannot share its name with that
    // constant, hence the plural.
    void ShowEnterCodePopups() { Open(EnterCodePopup); }
    void ShowCommingSoonPopup() { Open(ComingSoonPopup); }
    void ShowBuyPopup() { Open(BuyPopup); }
    void ShowCoinLimitPopup() { Open(CoinLimitPopup); }
    void ShowInvitePopup() { Open(InvitePopups); }
    void ShowInboxPopup() { Open(InboxPopups); }
    void ShowUpdatePopup() { Open(UpdatePopup); }
    void ShowAboutPopup() { Open(AboutPopup); }
    void ShowSupportPopup() { Open(SupportPopup); }
    void ShowPrivateTablePopup() { Open(PrivateTablePopup); }
    void ShowVipPopup() { Open(VipCloubPopup); }
    void ShowBotNotAvailablePopup() { Open(NotBotPopup); }
    void ShowRangePopup() { Open(RangePopup); }
    // Posts GetAvtarList after opening, at every call.
    void ShowAvtarPopup();
    void ShowMessagePopup(const QString& message);
    // Calling it again while the popup is open replaces the text and the kept reward in place.
    void ShowBonusPopups(const JsonUtils::CommonBonusPojo& reward);
    void ShowGiftPopup(const JsonUtils::GiftPojo& gift);
    // An empty address gives a notice whose OK opens no page.
    void ShowBlockPopup(const QString& message, const QString& address);

    // The hide methods take the hub down with the named popup, so another popup open at the time
    // disappears too.
    void hideBuyPopup() { Hide(BuyPopup); }
    void hideAvtarPopup() { Hide(AvtarPopup); }
    void hideInvalidPopupPopup() { Hide(MessagePopupObject); }
    void hideInboxPopup() { Hide(InboxPopups); }
    void hidePrivateTablepopup() { Hide(PrivateTablePopup); }
    void HideVipPopup() { Hide(VipCloubPopup); }
    // Leaves the popups' own active flags alone; the next Open clears those still set.
    void HideMainOverlays() { SetActive(false); }

    bool IsShowingReward() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    // Pairs with the Observe calls in OnEnable, so registrations do not pile up each time the hub
    // returns.
    void OnDisable() override { StopObserving(); }

private:
    // Does not close popups that are already up, so several can be open at once.
    void Open(Ref<SceneObject> popup);
    void Hide(Ref<SceneObject> popup);

    // Can name a popup twice, if it hid itself while the hub stayed up and was opened again.
    // Switching it off twice changes nothing.
    std::vector<Ref<SceneObject>> opened_;  // since the hub last came up
};
