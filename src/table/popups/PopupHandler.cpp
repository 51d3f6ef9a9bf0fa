#include "table/popups/PopupHandler.h"

#include "platform/ui/Scrim.h"
#include "server/GameController.h"

REGISTER_COMPONENT(PopupHandler)

void PopupHandler::OnEnable() {
    Observe(CLOSE_OVERLAY, &PopupHandler::CloseOverlay);
    Observe(HideMainOverlay, &PopupHandler::CloseOverlay);
    Observe(ShowAboutUsPopup, &PopupHandler::ShowAboutPopup);
    Observe(ShowSupportUsPopup, &PopupHandler::ShowSupportPopup);
    Observe(ShowStorePopup, &PopupHandler::MenuBuyPopup);
    Observe(ShowSettingPopups, &PopupHandler::MenuSettingPopup);
}

// Over the popups of the hub, and with the hub over whatever else is open: what opens last is on top.
void PopupHandler::Open(SceneObject& popup) {
    SetActive(true);
    popup.SetActive(true);
    popup.SetAsLastSibling();
    Scrim::BringForward(*Object());
    opened_.push_back(&popup);
}

// A popup that another was opened over would otherwise come back with the next one.
void PopupHandler::CloseOverlay() {
    for (const Ref<SceneObject>& popup : std::exchange(opened_, {})) popup->SetActive(false);
    SetActive(false);
}

void PopupHandler::ShowMenuPopup(bool disableSwitchTable) {
    Open(*MenuPopup);
    if (disableSwitchTable) MenuPopupInstance->DisableSwitchTable();
}

// The popup fills itself whenever it is shown.
void PopupHandler::ShowInformationPopup(int) {
    Open(*InformationPopup);
}

void PopupHandler::hideBuyPopup() {
    CloseOverlay();
}

void PopupHandler::MenuBuyPopup() {
    GameController::Instance->GetBuyPlane();
    ShowBuyPopup();
}

void PopupHandler::ShowMessagePopup(const QString& text) {
    Open(*MessagePopupObject);
    MessagePopup->SetMessage(text);
    MessagePopup->Show();
}
