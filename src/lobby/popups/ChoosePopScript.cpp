/*
 * Runs the hub that carries the lobby's popups. The Show methods go through Open, which raises the
 * hub and the popup, and those with content fill the popup's script afterwards. A closing popup
 * answers with HideMainOverlay, which takes down the hub alone.
 */
#include "lobby/popups/ChoosePopScript.h"

#include "platform/engine/Service.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(ChoosePopScript)

void ChoosePopScript::OnEnable() {
    Observe(HideMainOverlay, &ChoosePopScript::HideMainOverlays);
    Observe(ShowAboutUsPopup, &ChoosePopScript::ShowAboutPopup);
    Observe(ShowSupportUsPopup, &ChoosePopScript::ShowSupportPopup);
    Observe(ShowEnterCodePopup, &ChoosePopScript::ShowEnterCodePopups);
}

void ChoosePopScript::OnStart() {
    Service<Device>().multiTouchEnabled = false;
    Instance = this;
}

void ChoosePopScript::ShowAvtarPopup() {
    Open(AvtarPopup);
    Post("GetAvtarList");
}

void ChoosePopScript::ShowMessagePopup(const QString& message) {
    Open(MessagePopupObject);
    MessagePopup->SetMessage(message);
    MessagePopup->Show();
}

void ChoosePopScript::ShowBonusPopups(const JsonUtils::CommonBonusPojo& reward) {
    Open(BonusPoupPopup);
    BonusPopupScript->SetMessage(reward);
}

void ChoosePopScript::ShowGiftPopup(const JsonUtils::GiftPojo& gift) {
    Open(GiftPopup);
    GiftPopupScript->SetMessage(gift);
}

void ChoosePopScript::ShowBlockPopup(const QString& message, const QString& address) {
    Open(BlockUserPopup);
    BlockPopupScript->SetMessage(message, address);
    BlockPopupScript->Show();
}

bool ChoosePopScript::IsShowingReward() const {
    // Looks at the whole hierarchy, so a reward popup left switched on under a hidden hub does not
    // count.
    return BonusPoupPopup->IsActiveInHierarchy() || GiftPopup->IsActiveInHierarchy();
}

void ChoosePopScript::Open(Ref<SceneObject> popup) {
    // A popup that went down with the hub, under the one that closed it, must not come back up with this one.
    if (!Object()->IsActiveSelf()) {
        for (const auto& stale : std::exchange(opened_, {})) stale->SetActive(false);
    }
    // Say Setting is open and Bank opens over it: both are listed. Closing Bank hides the hub
    // while Setting stays switched on, and the next Open switches both off first.
    if (!popup->IsActiveSelf()) opened_.push_back(popup);
    SetActive(true);
    popup->SetActive(true);
}

void ChoosePopScript::Hide(Ref<SceneObject> popup) {
    SetActive(false);
    popup->SetActive(false);
}
