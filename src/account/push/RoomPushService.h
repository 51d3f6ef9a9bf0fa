#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/PushService.h"
#include "platform/services/rooms/RoomClient.h"

// Push on the desktop: notifications come over the room connection, so only while the game runs, and show as a banner.
class RoomPushService : public QObject, public PushService, private RoomListener {
public:
    explicit RoomPushService(RoomClient& rooms) { rooms.AddListener(*this); }

    void SetLogLevel(LogLevel, LogLevel) override {}
    void Start(const QString& applicationId, Handlers handlers) override;
    void SetForegroundDisplay(ForegroundDisplay display) override { display_ = display; }

    // Neither ever changes here.
    void ObservePermission(std::function<void(bool)>) override {}
    void ObserveSubscription(std::function<void(const PushSubscription&)>) override {}
    PushSubscription Subscription() const override { return subscription_; }

    void ClearNotifications() override;
    // The banner is silent.
    void EnableSound(bool) override {}
    void EnableVibration(bool) override {}

private:
    void OnPush(const PushMessage& message) override;
    void ShowBanner(const QString& title, const PushNotification& notification);

    Event<const PushNotification&> received_;
    Event<const OpenedNotification&> opened_;
    ForegroundDisplay display_ = ForegroundDisplay::kNone;
    PushSubscription subscription_;
    Ref<SceneObject> banner_;
};
