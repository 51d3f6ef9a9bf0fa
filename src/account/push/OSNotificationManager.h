#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/services/PushService.h"

// Registers the device for push notifications, and shows the buddy invitations that arrive as such.
class OSNotificationManager : public SceneComponent {
    Q_OBJECT

public:
    static inline Ref<OSNotificationManager> instance;
    static Ref<OSNotificationManager> Instance() { return instance; }

    QString DeviceToken;

    static void HandleNotificationReceived(const PushNotification& notification);
    static void HandleNotificationOpened(const OpenedNotification& opened);

    // Reports the push id once, as soon as there is a player and a connection.
    Routine UpdateToken(QString token);

    static void ConfigSettings();
    static void LoadSceneAdditive(const QString& sceneName);

protected:
    void OnCreate() override { KeepFirstInstance(instance); }
    void OnStart() override;
    void OnFrame() override;
};
