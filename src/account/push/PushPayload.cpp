/*
 * Turns a notification's additional data into JSON text for the log and into invitation records
 * for the push managers. The data is a list of keys with values that are already JSON text, which
 * decides what gets quoted here.
 */
#include "account/push/PushPayload.h"

#include "platform/engine/Log.h"

namespace PushPayload {
namespace {

QString DataAsJson(const PushNotification& notification) {
    if (!notification.additionalData) return "null";
    QStringList members;
    // Just the key is serialized; quoting the value again would turn an object into a string. Key
    // "a" with value [1] gives "a":[1].
    for (const auto& [key, json] : *notification.additionalData) members << JsonValue(key).Serialize() + ':' + json;
    return '{' + members.join(',') + '}';
}

}  // namespace

QString Serialize(const PushNotification& notification) {
    // One arg() call fills both places in a single pass, so a "%2" inside the body is left alone.
    return QString(R"({"body":%1,"additionalData":%2})")
        .arg(JsonValue(notification.body).Serialize(), DataAsJson(notification));
}

void Note(const QString& handler, const PushNotification& notification) {
    if (!notification.additionalData) return Log::Debug(QString("[%1] Additional Data == null").arg(handler));
    Log::Debug(
        QString("[%1] message %2, additionalData: %3").arg(handler, notification.body, DataAsJson(notification)));
}

std::vector<JsonUtils::BuddyPlayingTableInfo> Invitations(const PushNotification& notification) {
    std::vector<JsonUtils::BuddyPlayingTableInfo> invitations;
    // Missing additional data is read as an empty list and yields no invitations.
    for (const auto& [key, json] : notification.additionalData.value_or(PushNotification::Data())) {
        if (key != "invitebuddy") {
            Log::Debug("No Dictionary Match!");
            continue;
        }
        Log::Debug("invitebuddyKey1");
        // The text "null" is ruled out by itself, so that it cannot pass as an invitation without
        // content.
        if (const auto invitation = Json::TryRead<JsonUtils::BuddyPlayingTableInfo>(json);
            invitation && json != "null") {
            Log::Debug("invitebuddyKey2");
            invitations.push_back(*invitation);
        }
    }
    return invitations;
}

}  // namespace PushPayload
