#pragma once

#include "foundation/records/SocialRecords.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// A buddy's invitation to a table. Its buttons keep every invitation they were given, so each needs a popup of its own.
class BuddyInviteHadeller : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, BuddyInviteNotification)
    SCENE_REF(Sprite, PlayerImage)
    SCENE_REF(Button, JoinNowBtn)
    SCENE_REF(Button, CancelBtn)

    void SetBuddyInvitationData(const JsonUtils::BuddyPlayingTableInfo& invitation);
    void JoinNowGame(const JsonUtils::BuddyPlayingTableInfo& invitation);
    void CancelBtnClick() { SetActive(false); }
};
