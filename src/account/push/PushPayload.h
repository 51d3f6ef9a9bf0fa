#pragma once

#include "foundation/records/SocialRecords.h"
#include "platform/services/PushService.h"

// What both push managers do with a notification.
namespace PushPayload {

// The whole notification as JSON.
QString Serialize(const PushNotification& notification);

// Logs the text and the additional data, under the handler's name.
void Note(const QString& handler, const PushNotification& notification);

// The readable invitations in the additional data, whomever they are for.
std::vector<JsonUtils::BuddyPlayingTableInfo> Invitations(const PushNotification& notification);

}  // namespace PushPayload
