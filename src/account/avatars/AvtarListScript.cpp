/*
 * Builds one cell for each avatar in the saved user data, and builds them all anew on request or
 * when the picture changes, which also moves the highlight. A click only posts the chosen avatar;
 * nothing is changed here.
 */
#include "account/avatars/AvtarListScript.h"

#include "account/avatars/AvtarImageScript.h"
#include "account/lists/WaitingPopup.h"
#include "lobby/LobbyNotifications.h"
#include "server/PhotonManager.h"

REGISTER_COMPONENT(AvtarListScript)
REGISTER_COMPONENT(AvtarImageScript)

void AvtarListScript::OnEnable() {
    Observe(GetAvtarList, &AvtarListScript::Generatelist);
    // After an upload none of them is in use any more.
    Observe(PhotonManager::PICTURE_CHANGED, &AvtarListScript::Generatelist);
}

void AvtarListScript::Generatelist() {
    ClearCells();
    // Without saved data the list is empty, and the post at the end still goes out.
    const auto avatars = PlayerConfig::GetCommonUserData().value_or(JsonUtils::CommonUserData()).AvatarImage;
    SizeAsGrid(static_cast<int>(avatars.size()));
    for (const auto& avatar : avatars) {
        PurchageListlist << avatar.Image;
        const Ref<SceneObject> cell = AddCell();
        // The avatar is captured by value, because a click comes long after this list is gone.
        OnCellClick(*cell, [this, avatar] { OnClickedButton(avatar); });
        cell->GetComponent<AvtarImageScript>()->SetDetailOfOffer(avatar);
    }
    Post(WaitingPopup::dataRecive);
}

void AvtarListScript::OnClickedButton(const JsonUtils::AvtarPojo& avatar) {
    Post(LobbyNotifications::UpdateImage, avatar);
}
