#include "table/popups/PopupHandler.h"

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

// The popups are layers: the one that opens comes up over the others, and the hub over whatever else is open.
void PopupHandler::Open(SceneObject& popup) {
    SetActive(true);
    popup.SetActive(true);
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
