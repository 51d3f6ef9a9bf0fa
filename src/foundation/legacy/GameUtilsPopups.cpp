/*
 * Makes alerts and the loading cover from named templates under a given parent, and takes alerts
 * down again. Showing one returns at once, and the player's answer arrives later through the click
 * handlers attached here. The plain alert closes itself on OK, while the confirm alert hands both
 * answers to its receiver.
 */
#include "foundation/legacy/AlertPopup.h"
#include "foundation/legacy/GameUtils.h"

REGISTER_COMPONENT(AlertPopup)

namespace {

Ref<SceneObject> Open(Ref<SceneObject> parent, const QString& templateName) {
    const Ref<SceneObject> popup = parent->Instantiate(templateName);
    popup->SetLocalPosition({0, 0});
    return popup;
}

AlertPopup& OpenAlert(SceneObject* parent, const QString& templateName, const QString& message) {
    AlertPopup& alert = *Open(parent, templateName)->GetComponent<AlertPopup>();
    alert.messageText->SetText(message);
    return alert;
}

}  // namespace

Ref<SceneObject> GameUtils::showAlert(SceneObject* parent, const QString& message) {
    AlertPopup& alert = OpenAlert(parent, "alert-popup", message);
    alert.btnOk->OnClick.Add(&alert, [&alert] { hideAlert(alert.Object()); });
    return alert.Object();
}

Ref<SceneObject> GameUtils::showConfirmAlert(SceneObject* parent, const QString& message, Ref<IAlertResult> receiver) {
    AlertPopup& alert = OpenAlert(parent, "alert-confirm-popup", message);
    // Neither button closes this popup. The receiver is given the popup with the click, and has to
    // pass it to hideAlert itself.
    alert.btnOk->OnClick.Add(&alert, [&alert, receiver] { receiver->btnAlertOkClicked(alert.Object()); });
    alert.btnCancel->OnClick.Add(&alert, [&alert, receiver] { receiver->btnAlertCancelClicked(alert.Object()); });
    return alert.Object();
}

void GameUtils::hideAlert(SceneObject* popup) {
    // Null is accepted, so a caller need not know whether a popup was ever opened.
    if (!popup) return;
    popup->SetActive(false);
    popup->Destroy();
}

Ref<SceneObject> GameUtils::showLoader(SceneObject* parent) {
    return Open(parent, "loading-view");
}
