/*
 * Chooses the store by the platform that the device reports, and does nothing on any other
 * platform.
 */
#include "lobby/StorePage.h"

#include <QUrl>

#include "foundation/records/Urls.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"

void OpenStorePage() {
    Device& device = Service<Device>();
    if (device.Platform() == RuntimePlatform::Android) {
        QUrl page(Urls::PLAY_STORE_URL);
        // Replaces only the host part, so the constant's path and query stay.
        page.setAuthority(Service<Settings>().storeHost);
        device.OpenUrl(page.toString());
    } else if (device.Platform() == RuntimePlatform::IPhone) {
        device.OpenUrl(Urls::ITUNES_URL);
    }
}
