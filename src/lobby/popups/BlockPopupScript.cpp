/*
 * Keeps an address with the message and acts on it at OK.
 */
#include "lobby/popups/BlockPopupScript.h"

#include "lobby/LobbyNotifications.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(BlockPopupScript)

void BlockPopupScript::SetMessage(const QString& message, const QString& address) {
    Message->SetText(message);
    appPath = address;
}

void BlockPopupScript::OnOk() {
    // Without an address no page opens, but the popup still closes and ExitToSeen is still posted.
    if (!appPath.isEmpty()) Service<Device>().OpenUrl(appPath);
    Close();
    Post(LobbyNotifications::ExitToSeen);
}
