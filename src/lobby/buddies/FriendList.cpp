/*
 * Fills one buddy's row and turns its two buttons into server calls about that buddy. SetData
 * stores the BuddyId that SendAboutBuddy later sends beside the player's own id, so it has to run
 * before a click. A click disables its button until the next SetData.
 */
#include "lobby/buddies/FriendList.h"

#include "foundation/CommonUtils.h"
#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "server/PhotonManager.h"

REGISTER_COMPONENT(FriendList)

void FriendList::OnStart() {
    InviteButton->OnClick.Add(this, &FriendList::InviteFriend);
    Removebutton->OnClick.Add(this, &FriendList::RemoveFriend);
}

void FriendList::SetData(const JsonUtils::PlayerFreinds& model, int number) {
    Log::Debug("ListNumber" + QString::number(number));
    BuddyId = model.PlayerFreindsId;
    StartRoutine(CommonUtils::SetImageFromURL(this, model.PlayerFreindsPhotoUrl, PlayerImage));
    PlayerNumber->SetText(QString::number(number));
    PlayerName->SetText(model.PlayerFreindsName);
    PlayerCoins->SetText(model.PlayerFreindsCoins);
    Removebutton->SetInteractable(true);
    // A buddy whose CanRequest is false starts with the invite button off, while removal is on for
    // every listing.
    InviteButton->SetInteractable(model.CanRequest);
    // Either flag is enough, so a buddy marked as playing shows as active even when IsOnline is
    // false.
    ActiveImage->SetActive(model.IsBuddyPlaying || model.IsOnline);
}

void FriendList::InviteFriend() {
    SendAboutBuddy(WebRpcConstants::INVITE_PLAYER);
    Log::Debug("INVITATION FROM" + PlayerConfig::Player().UserID + "TO" + BuddyId);
    Log::Debug("RPC INVITEPLAYER");
    InviteButton->SetInteractable(false);
}

void FriendList::RemoveFriend() {
    SendAboutBuddy(WebRpcConstants::REMOVE_PLAYER);
    Removebutton->SetInteractable(false);
    Log::Debug("RPC REMOVEPLAYER");
}

void FriendList::SendAboutBuddy(const QString& method) const {
    PhotonManager::WebRPC(method, {{"BuddyId", BuddyId}, {"UserId", PlayerConfig::Player().UserID}});
}
