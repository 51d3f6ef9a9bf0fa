/*
 * Slides the friends panel in and out and fills it with rows. Opening it also requests the
 * player's statistics, and SetFriendListData replaces the rows when a list is handed in.
 */
#include "lobby/ChooseGameSceneScript.h"

#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "platform/engine/Tween.h"
#include "server/PhotonManager.h"

namespace {
// Opening moves the panel left from 297 to -1160, which is 1457 units in 0.3 seconds.
constexpr double kPanelOpenX = -1160;
constexpr double kPanelClosedX = 297;
constexpr double kPanelSlideSeconds = 0.3;
}  // namespace

void ChooseGameSceneScript::MoveLeaderBoard() {
    Log::Debug("FriendListRpcHit");
    PhotonManager::WebRPC(WebRpcConstants::PLAYER_STATISTICS, {{"UserId", PlayerConfig::Player().UserID}});
    SlideFriendsPanel(true);
}

void ChooseGameSceneScript::MoveLeaderBoardBack() {
    SlideFriendsPanel(false);
}

void ChooseGameSceneScript::SlideFriendsPanel(bool open) {
    Tween::Property(LeaderBoardImage, "posX", open ? kPanelOpenX : kPanelClosedX, kPanelSlideSeconds);
    // The listed buttons are off for as long as the panel is open, and the two arrows swap with
    // it.
    for (const auto& button : DisableOnLeaderBoard) button->SetInteractable(!open);
    ArrowClick->SetActive(!open);
    ArrowClick2->SetActive(open);
}

void ChooseGameSceneScript::SetFriendListData(const std::vector<JsonUtils::PlayerFreinds>& friends) {
    // Old rows go first, or a second list would be added below them. Indexes start at 0 in the
    // order received.
    CloningObjects.Clear();
    for (int index = 0; const auto& buddy : friends) StartRoutine(FriendListData(buddy, index++));
}

Routine ChooseGameSceneScript::FriendListData(JsonUtils::PlayerFreinds buddy, int index) {
    return CloningObjects.Add(FriendRow, content, std::move(buddy), index);
}
