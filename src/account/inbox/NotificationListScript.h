#pragma once

#include "account/inbox/Defaul.h"

// The inbox's list: it tells its frame whether it is empty, and a tap on a row reads the message.
class NotificationListScript : public Defaul {
    Q_OBJECT

public:
    void Generatelist(const Notification& inbox) override;

protected:
    void WireRow(SceneObject& row, int position, const JsonUtils::InboxData& message) override;
};
