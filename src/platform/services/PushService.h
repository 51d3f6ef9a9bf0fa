#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct PushNotification {
    // Keys with the JSON text of their values, in the order sent.
    using Data = std::vector<std::pair<QString, QString>>;

    QString body;
    std::optional<Data> additionalData;
};

struct OpenedNotification {
    PushNotification notification;
    QString actionId;  // The button that was pressed, if any.
};

struct PushSubscription {
    bool subscribed = false;
    QString userId;  // The device's push id.
};

// The push-notification service. Its handlers and observers run at the frame's service point.
class PushService {
public:
    enum class LogLevel { kNone, kVerbose };
    enum class ForegroundDisplay { kNone, kNotification };

    struct Handlers {
        std::function<void(const PushNotification&)> received;
        std::function<void(const OpenedNotification&)> opened;
    };

    virtual ~PushService() = default;

    virtual void SetLogLevel(LogLevel log, LogLevel alerts) = 0;

    // May be called more than once; each caller's handlers are kept.
    virtual void Start(const QString& applicationId, Handlers handlers) = 0;

    virtual void SetForegroundDisplay(ForegroundDisplay display) = 0;
    virtual void ObservePermission(std::function<void(bool granted)> observer) = 0;
    virtual void ObserveSubscription(std::function<void(const PushSubscription&)> observer) = 0;
    virtual PushSubscription Subscription() const = 0;
    virtual void ClearNotifications() = 0;
    virtual void EnableSound(bool on) = 0;
    virtual void EnableVibration(bool on) = 0;
};
