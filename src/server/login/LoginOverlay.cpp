/*
 * Shows and hides the busy overlay, switching its own object and the loader inside it together,
 * and turns multi-touch off at the start.
 */
#include "server/login/LoginOverlay.h"

#include "platform/engine/Service.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(LoginOverlay)

void LoginOverlay::OnStart() {
    Service<Device>().multiTouchEnabled = false;
}

void LoginOverlay::ShowProgres() {
    SetActive(true);
    ProgressLoader->Show();
}

void LoginOverlay::ShowProgress(const QString& message) {
    SetActive(true);
    ProgressLoader->Show(message);
}

void LoginOverlay::HideProgress() {
    SetActive(false);
    ProgressLoader->Hide();
}
