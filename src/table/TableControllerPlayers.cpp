/*
 * Deals with the other people around the player: the profile of a tapped seat, friend requests in
 * both directions, the friends panel and the invite code. A tap stores the seat and both user ids,
 * which later steps send, while SetBuddyProfile fills in the profile once it is known. An incoming
 * request stores SenderId, which goes back with the answer. Opening and closing the friends panel
 * share one tween.
 */
#include "foundation/CommonUtils.h"
#include "foundation/records/PlayerConstants.h"
#include "foundation/records/WebRpcConstants.h"
#include "platform/services/ShareSheet.h"
#include "server/PhotonManager.h"
#include "table/TableController.h"
#include "table/TableRoom.h"
#include "table/seats/PlayerController.h"

namespace {

// Where the friends panel rests when closed; open, it stands at 0.
constexpr double kFriendsAwayX = 1460;
constexpr double kFriendsSlideSeconds = 1;

}  // namespace

void TableController::OnClickGetPlayerID(SceneObject* seat) {
    const Ref<PlayerController> tapped = Ref(seat)->GetComponent<PlayerController>();
    if (!tapped->PlayerData) return;

    // These ids outlive the tap. SendRequest and OnButtonRequestChips send them later, so both
    // speak of the seat that was tapped last.
    FromUserID = PlayerConfig::Player().UserID;
    playerActiveForAddBuddy = tapped;
    ToUserID = tapped->PlayerData->UserID;
    TableRoom::Raise(PhotonEventCodes::OTHER_PLAYER_PROFILE,
                     JsonUtils::OtherPlayerProfileGetModel{FromUserID, ToUserID});

    // Until the answer comes the panel shows what the seat does, and not the player who was tapped before.
    UserName->SetText(tapped->PlayerName->Text());
    UserCoins->SetText({});
    PlayerImage->SetPicture(tapped->PlayerImage->GetPicture());
    // Stays off until SetBuddyProfile knows whether this player can become a friend. SendCoins
    // needs no answer: it is off for the player's own seat and for bots.
    FriendRequest->SetInteractable(false);
    SendCoins->SetInteractable(ToUserID != FromUserID && !tapped->IsBot);
    OtherProfilePanel->SetActive(true);
}

void TableController::SetBuddyProfile(const JsonUtils::OtherPlayerProfile& profile) {
    if (profile.CanBuddy) FriendRequest->SetActive(true);
    FriendRequest->SetInteractable(profile.CanBuddy);
    UserName->SetText(profile.Name);
    UserCoins->SetText(profile.Points);
    StartRoutine(CommonUtils::SetImageFromURL(this, profile.PlayerPicUrl, PlayerImage));
}

void TableController::SendRequest() {
    TableRoom::Raise(PhotonEventCodes::BUDDY_REQUEST, JsonUtils::OtherPlayerProfileGetModel{FromUserID, ToUserID});
    OtherProfilePanel->SetActive(false);
    // Needs the seat stored by OnClickGetPlayerID, so a request can only follow a tap on an
    // occupied seat.
    playerActiveForAddBuddy->invitedText->SetActive(true);
}

void TableController::BuddyRequestResponse(const JsonUtils::BuddRequestResponse& request) {
    BuddyRequestPanel->SetActive(true);
    SenderId = request.SenderId;
    BuddyId->SetText(request.SenderId);
    BuddyName->SetText(request.SenderName + " want to be your friend");
    StartRoutine(CommonUtils::SetImageFromURL(this, request.SenderPicUrl, BuddyImage));
}

void TableController::AcceptRequest() {
    AnswerBuddyRequest(PhotonEventCodes::BUDDY_REQUEST_ACCEPT);
}

void TableController::RejectRequest() {
    AnswerBuddyRequest(PhotonEventCodes::BUDDY_REQUEST_REJECT);
}

void TableController::AnswerBuddyRequest(std::uint8_t answer) {
    BuddyRequestPanel->SetActive(false);
    // The same model as in SendRequest with the roles turned: the player who answers comes first,
    // the one who asked second.
    TableRoom::Raise(answer, JsonUtils::OtherPlayerProfileGetModel{PlayerConfig::Player().UserID, SenderId});
}

void TableController::MoveLeaderBoard() {
    PhotonManager::WebRPC(WebRpcConstants::PLAYER_STATISTICS,
                          {{PlayerConstants::KEY_UserId, PlayerConfig::Player().UserID}});
    LeaderBoardImage->SetActive(true);
    SlideFriends(true);
}

void TableController::MoveLeaderBoardBack() {
    SlideFriends(false);
    // The panel is switched off at the end of the slide, or it would vanish before it moved.
    // SlideFriends has to come first, because it replaces friendsSlide_ and the callback belongs
    // on the new tween.
    friendsSlide_.OnComplete(this, [this] { LeaderBoardImage->SetActive(false); });
}

void TableController::SlideFriends(bool open) {
    // Both directions write the same posX, so a slide under way must stop before the other one
    // starts.
    friendsSlide_.Kill();
    friendsSlide_ = Tween::Property(LeaderBoardImage, "posX", open ? 0.0 : kFriendsAwayX, kFriendsSlideSeconds);
    // The buttons in this list are dead while the panel is open, and the two arrows swap so that
    // just the one for the way back shows.
    for (const Ref<Button>& button : DisableOnLeaderBoard) button->SetInteractable(!open);
    ArrowClick->SetActive(!open);
    ArrowClick2->SetActive(open);
}

void TableController::SetFriendListData(const std::vector<JsonUtils::PlayerFreinds>& friends) {
    // The old rows go first, so a new list replaces the last one instead of adding to it. An empty
    // list leaves no rows.
    CloningObjects.Clear();
    for (int index = 0; index < std::ssize(friends); ++index) {
        StartRoutine(CloningObjects.Add(FriendRowTemplate, content, friends[index], index));
    }
}

void TableController::SetInviteCode(const QString& inviteNumber) {
    InviteNumberText->SetText(inviteNumber);
    ShowInvitePannel();
}

void TableController::InviteForPrivateTable() {
    // Shares the code as the label shows it, so SetInviteCode must have filled the label before.
    Service<ShareSheet>().Share(InviteNumberText->Text());
}
