/*
 * Writes a message into its row, numbered from 1: position 0 with the text "Hi" reads "1. Hi".
 */
#pragma once

#include "foundation/records/SocialRecords.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// One row of the inbox.
class NotificationListItemScript : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, Message)

    void SetDetailOfOffer(const JsonUtils::InboxData& message, int position) {
        Message->SetText(QString::number(position + 1) + ". " + message.Msg);
    }
};
