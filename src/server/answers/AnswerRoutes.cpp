/*
 * Turns web RPC answers into effects in the app. PhotonManager asks FindAnswerRoute for the entry
 * that fits and runs its handler, which may post an event, call a live screen, update
 * GameController or save to PlayerConfig. Each handler must read the text in the form in which its
 * method's answer is packed: whole, trimmed or wrapped as "Items". Handlers that parse do so
 * before they change anything, so an unreadable answer, whose JsonError PhotonManager catches,
 * leaves no half-finished update.
 */
#include "server/answers/AnswerRoutes.h"

#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedLogin.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "server/Screens.h"
#include "server/login/LoginSceneScript.h"

namespace {

using namespace JsonUtils;
using Match = AnswerRoute::Match;
using Rpc = WebRpcConstants;

void Post(const QString& name, std::any argument = {}) {
    // The argument travels as std::any, so a receiver has to cast it to exactly the type posted
    // here.
    PhotonManager::Instance->Post(name, std::move(argument));
}

template <class Record>
auto PostTrimmed(const QString& name) {
    // The name is captured by value because the lambda lives on in the route table after this call
    // has returned.
    return [name](const Answer& answer) { Post(name, answer.Trimmed<Record>()); };
}

template <class Record>
void ReadAndDrop(const Answer& answer) {
    // The record is discarded; reading it still makes a malformed answer throw and so appear in
    // the log as dropped.
    answer.Trimmed<Record>();
}

void OnLogin(const Answer& answer) {
    const auto user = answer.Trimmed<UserPojo>();
    Log::Debug("CreateProfile");
    // Credentials and device key are saved ahead of the branches, so they are stored whether or
    // not the login is then accepted. SendPasswordLogin sends the key along next time.
    SavedLogin::SaveCredentials({user.UserName, user.Password});
    SavedLogin::SaveDeviceKey(user.DeviceKey);
    Log::Debug("User.IsGuest" + user.IsGuest);

    const Ref<LoginSceneScript> loginScreen = LoginSceneScript::Instance;
    // Tested before IsActive, so a user who is both already playing and inactive is treated as
    // already playing.
    if (user.AlreadyPlaying) {
        // IsGuest is text, hence the comparison with "false". The message appears for non-guests
        // only, while the event below goes out for guests as well.
        if (user.IsGuest == "false" && loginScreen) loginScreen->ShowSocialLoginBlocked(user.LogoutMsg);
        Post(LoginSceneScript::Alreadylogin, user);
    } else if (!user.IsActive) {
        Log::Debug("notActiveUserIsActive");
        if (loginScreen) loginScreen->ShowRefusal(user.LogoutMsg);
    } else if (user.LogoutMsg.isEmpty()) {
        // Success also requires an empty LogoutMsg. An active user with a message enters none of
        // the three branches, and only the refusal event at the end is posted.
        Log::Debug("UserIsActive");
        PlayerDataModel player;
        player.SaveFromUserResponse(user);
        if (const auto listener = PhotonManager::Instance->PhotonCallbacks) listener->OnLoginApiSuccess(player);
    }
    // The lobby may be waiting too, for a guest's link to the social network.
    if (!user.LogoutMsg.isEmpty()) Post(PhotonManager::REQUEST_REFUSED, user.LogoutMsg);
}

void OnProfile(const Answer& answer) {
    const auto user = answer.Trimmed<UserPojo>();
    // Without a saved player, or with an unchanged picture, nothing is saved and no event is
    // posted.
    if (auto player = PlayerConfig::GetPlayerData(); player && player->ProfilePicUrl != user.Pic) {
        player->ProfilePicUrl = user.Pic;
        PlayerConfig::SavePlayerData(*player);
        Post(PhotonManager::PICTURE_CHANGED);
    }
    Log::Debug("GET_PROFILE=" + answer.Loggable());
}

void OnGameStarted(const Answer& answer) {
    const auto game = answer.Trimmed<StartGamePojo>();
    Log::Debug("Game Started api hit");
    // Stored on the room and not locally, so that the other seats get the game's id as well.
    Service<RoomClient>().SetRoomProperties({{"game_id", game.GameId}});
}

void OnChaalRuling(const Answer& answer) {
    // Reacts to the exact text "invalid" only; with any other value the answer has no effect.
    if (answer.Trimmed<GetScorePojo>().ValidChal == "invalid") Post("ExitToSeen");
}

void OnBot(const Answer& answer) {
    PlayerDataModel bot;
    // Listeners get the bot as an ordinary player record, not as the BotPojo that the server sent.
    bot.CopyBotData(answer.Trimmed<BotPojo>());
    Post(PhotonManager::BOT_DATA_RECEIVED, bot);
}

void OnPlans(const Answer& answer) {
    // Read only as a check: a text that is no plan list throws here, before the raw text is posted
    // to receivers that parse it again or use it as it is.
    answer.Whole<PlansData>();
    Log::Debug("+>>>>>>>>>>>>>>>>>" + answer.Loggable());
    Post("dataRecive", answer.Text());
}

void OnPurchase(const Answer& answer) {
    const auto score = answer.Trimmed<GetScorePojo>();
    Post("UpdateUserData", score);
    Post("UpdateUserData", score);
    // Reached only after the answer has been parsed, so an unreadable one leaves the saved
    // purchase data as it was.
    PlayerConfig::SaveIAPData({});
}

void OnTableLookedUp(const Answer& answer) {
    const auto table = answer.Trimmed<CreatePrivateTable>();
    // Kept for CreateAndJoinGame, which writes both values into the properties of a private room.
    // A lookup therefore has to be answered before that room is created.
    GameController::Instance->AgentId = table.AgentId;
    GameController::Instance->AgentCommission = table.AgentCommission;

    IPrivateTablePopup* popup = IPrivateTablePopup::Live();
    if (popup && !table.TableName.isEmpty()) popup->ShowMessage(table.TableName);

    // Exists is text too: whatever is not exactly "true" counts as a wrong code and ends here,
    // before the table's data is posted.
    if (table.Exists != "true") return Post("PrivateTablePopupScript.CodeInvalid");
    Post("PrivateTableData", table);
    Post("ShowPopup");
}

void OnInbox(const Answer& answer) {
    // The server sends a bare array, and AsItems makes it an object: [1,2] becomes
    // {"Items":[1,2]}.
    Post("GetNotificationList", JsonHelper::FromJson<InboxData>(answer.AsItems()));
}

void OnChatLines(const Answer& answer) {
    PlayerConfig::SaveMessageData(answer.Wrapped<ChattingMessagemain>());
}

void OnTableRules(const Answer& answer) {
    PlayerConfig::SaveTableData(answer.Wrapped<TablePotInfo>());
    // Carries no argument, so the rules must be saved first for listeners to find them in
    // PlayerConfig.
    Post(PhotonManager::INFO_DATA_RECEIVED);
    Log::Debug("GAME_TABLE_RULES..........................");
}

void OnAvatars(const Answer& answer) {
    Post("GetAvtarList", answer.Wrapped<AvtarData>());
}

void OnCommonData(const Answer& answer) {
    const auto data = answer.Whole<CommonUserDataPojo>();
    Log::Debug("--------------DEFAULT_USER_DATA.........." + answer.Loggable());
    PlayerConfig::SaveCommonData(data);
}

void OnUserData(const Answer& answer) {
    const auto data = answer.Whole<CommonUserData>();
    Log::Debug("GET_USER_DATA--------------------------------=" + answer.Loggable());
    // The lobby may be gone by the time the answer arrives, and PlayTime may be empty, in which
    // case front() must not be called. Only the first row is used.
    if (ILobbyScreen* lobby = ILobbyScreen::Live(); lobby && !data.PlayTime.empty()) {
        lobby->EnableDisableGameSceneButtons(data.PlayTime.front().GameTime, data.PlayTime.front().Msg);
    }
    PlayerConfig::SaveCommonUserData(data);
    Post(PhotonManager::SCORE_RECEIVED);
}

void OnWithdrawal(const Answer& answer) {
    const auto result = answer.Whole<WithdrawPojo>();
    for (const QString& line : QStringList{"Withdraw Response", "COINS " + result.Coins, "USER_ID " + result.UserId,
                                           "MESSAGE " + result.Msg, "METHOD " + result.Method}) {
        Log::Debug(line);
    }
    // The table has a withdrawal form of its own, and its player must hear the server's answer as well.
    if (IPlayerScreen* screen = IPlayerScreen::Active()) screen->ShowInfoPopup(result.Msg);
}

void OnFriends(const Answer& answer) {
    const auto friends = answer.Whole<PlayerFriendsResponse>().playerFreinds;
    Log::Debug(QString::number(friends.size()));
    Log::Debug("Friend List::::" + answer.Loggable());
    // Active() prefers the lobby to the table. When neither exists the list is dropped.
    if (IPlayerScreen* screen = IPlayerScreen::Active()) screen->SetFriendListData(friends);
}

void OnInvitationSent(const Answer& answer) {
    const auto result = answer.Whole<BuddyPlayingTableInfo>();
    Log::Debug("InvitPlayerRpcResponse");
    ITableScreen* table = ITableScreen::Live();
    // Only a failed invitation is shown, and only at a table; a successful one passes silently.
    if (table && !result.IsSuccess) table->OnSelectVariationResponse(result.Message);
}

void OnBuddyRemoved(const Answer&) {
    Log::Debug("InvitPlayerRpcResponse");
}

void OnRoomName(const Answer& answer) {
    const auto table = answer.Whole<BuddyPlayingTableInfo>();
    // Follows up RequestRoomName. When the server reports no success, the player stays where they
    // are without a message.
    if (table.IsSuccess) GameController::Instance->AutoJoinSpecificTable(table, /*isCoinCheck=*/true);
}

void OnGameHistory(const Answer& answer) {
    auto history = answer.Whole<std::vector<ActorGameHistory>>();
    // An empty history comes as one row that only names the method.
    std::erase_if(history, [](const ActorGameHistory& game) { return game.GameId.isEmpty(); });
    Log::Debug("GET_PLAYER_GAME_HISTORY=" + answer.Loggable());
    PhotonManager::PlayerGameHistoryEventer(history);
}

void OnPasswordChanged(const Answer& answer) {
    const auto result = answer.Whole<ChangePasswordModel>();
    Log::Debug("CHANGE_PASSWORD=" + answer.Loggable());
    PhotonManager::PasswordChangeEventer(result);
}

Qt::CaseSensitivity CaseOf(const AnswerRoute& route) {
    // Both looser kinds ignore case here, LowerCaseName included. This governs the comparison with
    // a parsed "Method" value.
    return route.match == Match::Exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool OccursIn(const QString& text, const AnswerRoute& route) {
    // Searches for the lower-case spelling and respects case, so a text that has the name only in
    // capitals does not match.
    if (route.match == Match::LowerCaseName) return text.contains(route.method.toLower());
    return text.contains(route.method, CaseOf(route));
}

}  // namespace

// Built on the first call, which avoids depending on the order in which static strings of
// different files are initialised. The order of the entries matters, because FindAnswerRoute takes
// the first match and one method's name may be part of another's.
const std::vector<AnswerRoute>& AnswerRoutes() {
    static const std::vector<AnswerRoute> routes{
        {Rpc::CREATE_PROFILE, OnLogin},
        {Rpc::GET_PROFILE, OnProfile},
        {Rpc::UPDATE_POINTS, ReadAndDrop<GetScorePojo>},
        {Rpc::GET_SCORE, ReadAndDrop<GetScorePojo>, Match::AnyCase},
        {Rpc::UPDATE_HAMMER, [](const Answer&) {}},
        {Rpc::START_GAME, OnGameStarted, Match::AnyCase},
        {Rpc::GAME_CHAAL, OnChaalRuling, Match::LowerCaseName},
        {Rpc::GAME_HAMMER, ReadAndDrop<GetScorePojo>},
        {Rpc::GAME_WINNER, ReadAndDrop<GetScorePojo>},
        {Rpc::GET_BOT, OnBot, Match::AnyCase},
        {Rpc::GET_PLANE, OnPlans},
        {Rpc::SEND_PLANE, OnPurchase},
        {Rpc::CREATE_PRIVATE_TABLE, PostTrimmed<CreatePrivateTable>("PrivateTableData")},
        {Rpc::JOIN_PRIVATE_TABLE, OnTableLookedUp},
        {Rpc::SEND_REFRRAL_CODE, PostTrimmed<RefrralCodeData>("EnterCodeTableResponse")},
        {Rpc::GET_INBOX_LIST, OnInbox},
        {Rpc::UPDATE_INBOX_STATUS, PostTrimmed<RefrralCodeData>("ReciveInboxResponse")},
        {Rpc::INVITE_DATA, PostTrimmed<InviteData>("InviteData")},
        {Rpc::GET_BONUS_TIME, PostTrimmed<BonusData>("GetBonusTime")},
        {Rpc::GET_REDEEM_BONUS, PostTrimmed<BonusData>("RedeemBonus")},
        {Rpc::GET_SIGNUP_BENEFIT, PostTrimmed<SignUpBenefit>(LoginSceneScript::SignUpBenefit)},
        {Rpc::GET_CHAT_MESSAGET, OnChatLines},
        {Rpc::GAME_TABLE_RULES, OnTableRules},
        {Rpc::UPDATE_DEVICE_TOKEN, ReadAndDrop<UpdateDeviceToken>},
        {Rpc::GET_GIFT_DATA, PostTrimmed<GiftPojo>("OfferData")},
        {Rpc::GET_PANGEE_PLAN, PostTrimmed<GiftPojo>("OfferData")},
        {Rpc::GET_AVTAR_IMAGE, OnAvatars},
        {Rpc::UPDATE_USER_IMAGE, PostTrimmed<AvtarPojo>("UpdateImageProfilePic")},
        {Rpc::DEFAULT_USER_DATA, OnCommonData},
        {Rpc::GET_USER_DATA, OnUserData},
        {Rpc::GET_VIDEO_BONUS, ReadAndDrop<BonusData>},
        {Rpc::WITHDRAW, OnWithdrawal},
        {Rpc::PLAYER_STATISTICS, OnFriends},
        {Rpc::INVITE_PLAYER, OnInvitationSent},
        {Rpc::REMOVE_PLAYER, OnBuddyRemoved},
        {Rpc::GET_ROOM_NAME, OnRoomName},
        {Rpc::GET_PLAYER_GAME_HISTORY, OnGameHistory},
        {Rpc::CHANGE_PASSWORD, OnPasswordChanged},
    };
    return routes;
}

// The result points into the static table, so it stays valid and must not be deleted. It is null
// when neither pass finds a route.
const AnswerRoute* FindAnswerRoute(const Answer& answer) {
    // The parsed names come first because they are compared as a whole. With an outer and a nested
    // "Method", the outer one is tried against the entire table before the nested one.
    for (const QString& method : answer.Methods()) {
        for (const AnswerRoute& route : AnswerRoutes()) {
            if (method.compare(route.method, CaseOf(route)) == 0) return &route;
        }
    }
    // Fallback for a text that is no JSON or has no known "Method". A name may then occur anywhere
    // in the text, and the order of the table decides, not the position in the text.
    for (const AnswerRoute& route : AnswerRoutes()) {
        if (OccursIn(answer.Text(), route)) return &route;
    }
    return nullptr;
}
