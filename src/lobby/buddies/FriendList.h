#pragma once

#include "foundation/records/SocialRecords.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// One buddy's row, in the lobby's friends panel and in the table's. Each button works once per listing.
class FriendList : public SceneComponent {
    Q_OBJECT

public:
    static inline Ref<FriendList> Instance;

    QString BuddyId;
    SCENE_REF(Sprite, PlayerImage)
    SCENE_REF(Graphic, ActiveImage)
    SCENE_REF(Label, PlayerName)
    SCENE_REF(Label, PlayerCoins)
    SCENE_REF(Label, PlayerNumber)
    SCENE_REF(Button, InviteButton)
    SCENE_REF(Button, Removebutton)

    void SetData(const JsonUtils::PlayerFreinds& model, int number);
    void InviteFriend();
    void RemoveFriend();

protected:
    void OnStart() override;

private:
    void SendAboutBuddy(const QString& method) const;
};
