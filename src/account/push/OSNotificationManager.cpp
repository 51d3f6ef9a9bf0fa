/*
 * Obtains the device's push id, saves it and reports it to the game server, and opens a popup for
 * buddy invitations that arrive as pushes. OnFrame() polls the subscription until an id is saved;
 * it then starts UpdateToken(), which waits for a player and a connection before it reports.
 * Received notifications are logged and read through PushPayload, and an invitation is shown if it
 * is addressed to the local player.
 */
#include "account/push/OSNotificationManager.h"

#include "account/push/PushPayload.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "lobby/buddies/BuddyInviteHadeller.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Service.h"
#include "platform/services/ServicePoint.h"
#include "platform/services/Settings.h"
#include "server/GameController.h"

REGISTER_COMPONENT(OSNotificationManager)

namespace {

constexpr double kReportRetrySeconds = 5;
constexpr Vec2 kInvitationPosition{0, -294};
const QString kPlaceholderId = "123456";

void ShowInvitation(const JsonUtils::BuddyPlayingTableInfo& invitation) {
    const Ref<SceneObject> parent = Engine::Get().Find("BuddyParent");
    if (!parent) return;  // only the lobby and the table have a place for it

    Log::Debug("invitebuddyKey3");
    // The popup is made from the template that GameController holds, so GameController::Instance
    // must exist by the time an invitation arrives.
    const Ref<SceneObject> popup = parent->Instantiate(GameController::Instance->BuddyInvitePopup);
    popup->SetActive(true);
    popup->SetLocalPosition(kInvitationPosition);
    popup->GetComponent<BuddyInviteHadeller>()->SetBuddyInvitationData(invitation);
    Log::Debug("invitebuddyKey4");
}

}  // namespace

void OSNotificationManager::OnStart() {
    PushService& push = Service<PushService>();
    push.SetLogLevel(PushService::LogLevel::kVerbose, PushService::LogLevel::kNone);
    // Both handlers are static, so they do not depend on this component's lifetime.
    push.Start(Service<Settings>().pushAppId, {HandleNotificationReceived, HandleNotificationOpened});
    push.SetForegroundDisplay(PushService::ForegroundDisplay::kNotification);
    push.ObservePermission([](bool) {});
    push.ObserveSubscription([](const PushSubscription&) {});
}

void OSNotificationManager::OnFrame() {
    // The placeholder counts as no id and is replaced by the real one. Once that is saved, later
    // frames end here.
    if (const QString saved = Preferences::GetDeviceId(); !saved.isEmpty() && saved != kPlaceholderId) return;
    const PushSubscription subscription = Service<PushService>().Subscription();
    if (!subscription.subscribed) return;

    DeviceToken = subscription.userId;
    Log::Debug(DeviceToken);
    if (DeviceToken.isEmpty()) return;
    // Saved before the routine starts, so that the next frame returns at the top and does not
    // start a second report.
    Preferences::SetDeviceId(DeviceToken);
    StartRoutine(UpdateToken(DeviceToken));
}

Routine OSNotificationManager::UpdateToken(QString token) {
    // Both conditions are checked again after each wait, because the player may be known before
    // the connection stands, or the other way round.
    while (PlayerConfig::Player().UserID.isEmpty() || !PhotonManager::IsConnected()) {
        co_await Seconds(kReportRetrySeconds);
    }
    GameController::Instance->UpdateDeviceToken(token);
}

void OSNotificationManager::HandleNotificationReceived(const PushNotification& notification) {
    Log::Debug("HandleNotificationReceived");
    Log::Debug(QString("[HandleNotificationReceived] message %1, additionalData: %2")
                   .arg(notification.body, PushPayload::Serialize(notification)));
    PushPayload::Note("HandleNotificationReceived", notification);

    const QString userId = PlayerConfig::Player().UserID;
    for (const auto& invitation : PushPayload::Invitations(notification)) {
        Log::Debug("FromUserID" + userId);
        Log::Debug("buddyPlayingTableInfo.BuddyId" + invitation.BuddyId);
        // BuddyId names the one invited, so invitations meant for another player are logged but
        // not shown.
        if (invitation.BuddyId == userId) ShowInvitation(invitation);
    }
}

void OSNotificationManager::HandleNotificationOpened(const OpenedNotification&) {
    // Opening one notification clears them all, whichever it was.
    Service<PushService>().ClearNotifications();
}

void OSNotificationManager::ConfigSettings() {
    Service<PushService>().EnableSound(true);
    Service<PushService>().EnableVibration(true);
}

void OSNotificationManager::LoadSceneAdditive(const QString& sceneName) {
    AtServicePoint([sceneName] {
        // The component is needed just to instantiate the scene, which goes below the scene root
        // beside what is already there.
        QQmlComponent scene(&Engine::Get().Qml(), Resources::FindQml("scenes", sceneName));
        Engine::Get().SceneRoot()->Instantiate(&scene);
    });
}
