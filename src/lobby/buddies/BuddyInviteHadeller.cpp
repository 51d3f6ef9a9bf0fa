/*
 * Fills the invitation popup and wires both buttons in the same call; either button ends by hiding
 * the popup.
 */
#include "lobby/buddies/BuddyInviteHadeller.h"

#include "foundation/CommonUtils.h"
#include "server/GameController.h"

REGISTER_COMPONENT(BuddyInviteHadeller)

void BuddyInviteHadeller::SetBuddyInvitationData(const JsonUtils::BuddyPlayingTableInfo& invitation) {
    Log::Debug("SetBuddyInvitationData");
    BuddyInviteNotification->SetText(invitation.Message);
    StartRoutine(CommonUtils::SetImageFromURL(this, invitation.BuddyPicURL, PlayerImage));
    // The lambda keeps its own copy of the invitation, because the caller's reference may be gone
    // by the time of the click.
    JoinNowBtn->OnClick.Add(this, [this, invitation] { JoinNowGame(invitation); });
    CancelBtn->OnClick.Add(this, &BuddyInviteHadeller::CancelBtnClick);
}

void BuddyInviteHadeller::JoinNowGame(const JsonUtils::BuddyPlayingTableInfo& invitation) {
    GameController::Instance->AutoJoinSpecificTable(invitation, /*isCoinCheck=*/false);
    SetActive(false);
}
