/*
 * Serves as a push service fed by messages through OnPush(). Start() registers the handlers and
 * sets up the subscription, so it has to come before the first message. Each message becomes a
 * notification that goes to the received handlers, with a banner first if the display mode asks
 * for one; a click on the banner leads to the opened handlers.
 */
#include "account/push/RoomPushService.h"

#include <QUuid>

#include "account/push/PushBanner.h"
#include "platform/engine/Service.h"
#include "platform/json/JsonValue.h"
#include "platform/services/Device.h"
#include "platform/services/ServicePoint.h"

REGISTER_COMPONENT(PushBanner)

namespace {

// Text that is not a JSON object gives no data at all, while "{}" gives an empty list.
std::optional<PushNotification::Data> ReadAdditionalData(const QString& json) {
    const auto object = JsonValue::TryParse(json);
    if (!object || !object->IsObject()) return std::nullopt;

    PushNotification::Data data;
    for (const auto& [name, value] : object->Members()) data.emplace_back(name, value.Serialize());
    return data;
}

}  // namespace

void RoomPushService::Start(const QString& applicationId, Handlers handlers) {
    received_.Add(this, handlers.received);
    opened_.Add(this, handlers.opened);

    // A digest, because the device's own identifier is what logs a practice player in.
    const QUuid pushId = QUuid::createUuidV5({}, applicationId + Service<Device>().UniqueIdentifier());
    // A version 5 UUID depends on its input alone, so the same application on the same device gets
    // the same id at every start.
    subscription_ = {.subscribed = true, .userId = pushId.toString(QUuid::WithoutBraces)};
}

void RoomPushService::ClearNotifications() {
    if (banner_) banner_->Destroy();
}

void RoomPushService::OnPush(const PushMessage& message) {
    const PushNotification notification{message.body, ReadAdditionalData(message.additionalData)};
    if (display_ == ForegroundDisplay::kNotification) ShowBanner(message.title, notification);
    received_(notification);
}

void RoomPushService::ShowBanner(const QString& title, const PushNotification& notification) {
    // The previous banner goes first, so banners do not pile up.
    ClearNotifications();
    banner_ = Engine::Get().LongLivedLayer().Instantiate("push_banner");
    const auto banner = banner_->GetComponent<PushBanner>();
    banner->Title->SetText(title);
    banner->Body->SetText(notification.body);
    // The notification is captured by value, because the click comes after OnPush() has returned.
    banner_->GetComponent<Button>()->OnClick.Add(this, [this, notification] {
        AtServicePoint([this, notification] { opened_({notification, {}}); });
    });
}
