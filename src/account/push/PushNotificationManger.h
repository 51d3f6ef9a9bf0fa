#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/services/PushService.h"

// The older push manager, which no scene places. It shows every invitation in the scene's one panel.
class PushNotificationManger : public SceneComponent {
    Q_OBJECT

public:
    // Describes the last notification event.
    static inline QString extraMessage;

    static void HandleNotificationReceived(const PushNotification& notification);
    static void HandleNotificationOpened(const OpenedNotification& opened);
    // Saves the push id without reporting it.
    static void SetDeviceToken();

protected:
    void OnCreate() override;
    void OnStart() override;
};
