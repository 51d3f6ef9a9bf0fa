/*
 * Starts the push service with static handlers that describe the latest event in extraMessage, and
 * puts invitations into a panel that the scene must already hold. Logging and reading of the
 * payload are left to PushPayload. SetDeviceToken() is not part of this flow: it has to be called
 * separately, once the device is subscribed, for the push id to be saved.
 */
#include "account/push/PushNotificationManger.h"

#include "account/push/PushPayload.h"
#include "foundation/saved/Preferences.h"
#include "lobby/buddies/BuddyInviteHadeller.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/Settings.h"

REGISTER_COMPONENT(PushNotificationManger)

void PushNotificationManger::OnCreate() {
    Object()->KeepAcrossScenes();
    Log::Debug("token");
}

void PushNotificationManger::OnStart() {
    Log::Debug("token" + Preferences::GetDeviceId());
    PushService& push = Service<PushService>();
    push.Start(Service<Settings>().pushAppId, {HandleNotificationReceived, HandleNotificationOpened});
    push.SetForegroundDisplay(PushService::ForegroundDisplay::kNotification);
}

void PushNotificationManger::HandleNotificationReceived(const PushNotification& notification) {
    extraMessage = "Notification received with text: " + notification.body;
    PushPayload::Note("HandleNotificationReceived", notification);

    // The invitations are not compared with the local player's id, and each is written to the same
    // panel in turn.
    for (const auto& invitation : PushPayload::Invitations(notification)) {
        // Engine::Find would miss the panel while it is hidden.
        const Ref<SceneObject> panel = Engine::Get().SceneRoot()->findChild<SceneObject*>("BuddyInvitePanel");
        // Without the panel the remaining invitations have no place either, so the loop ends.
        if (!panel) return;
        panel->SetActive(true);
        panel->GetComponent<BuddyInviteHadeller>()->SetBuddyInvitationData(invitation);
    }
}

void PushNotificationManger::HandleNotificationOpened(const OpenedNotification& opened) {
    Log::Debug(opened.notification.body);
    PushPayload::Note("HandleNotificationOpened", opened.notification);
    // An empty action id means that the notification itself was opened and not one of its buttons.
    extraMessage = opened.actionId.isEmpty() ? "Notification opened with text: " + opened.notification.body
                                             : "Pressed ButtonId: " + opened.actionId;
}

void PushNotificationManger::SetDeviceToken() {
    const PushSubscription subscription = Service<PushService>().Subscription();
    // An id that is already saved is kept, even if the subscription now has another.
    if (!Preferences::GetDeviceId().isEmpty() || !subscription.subscribed) return;

    if (!subscription.userId.isEmpty()) {
        Log::Debug("SetDevicetoken");
        Preferences::SetDeviceId(subscription.userId);
    }
    Log::Debug("PsudhNotificationDeviceToken" + subscription.userId);
}
