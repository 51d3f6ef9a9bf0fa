#pragma once

#include "account/lists/CellList.h"
#include "foundation/records/SocialRecords.h"

// The player's messages as numbered rows that do nothing when tapped. The inbox's own list builds on it.
class Defaul : public CellList {
    Q_OBJECT

public:
    // With a std::vector<InboxData>.
    static inline const QString GetNotificationList = "GetNotificationList";

    Defaul();

    virtual void Generatelist(const Notification& inbox);
    void OnClickedButton(int position, const JsonUtils::InboxData& message);

protected:
    void OnEnable() override { Observe(GetNotificationList, &Defaul::Generatelist); }
    virtual void WireRow(SceneObject& /*row*/, int /*position*/, const JsonUtils::InboxData&) {}
};
