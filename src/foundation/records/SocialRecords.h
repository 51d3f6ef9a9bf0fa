/*
 * Describes friends, table invitations, inbox messages, referral data and chip requests as plain
 * records for JSON. Member names are the wire names, so a spelling such as PlayerFreindsId cannot
 * be corrected on this side alone. A new member takes part only once it is also listed in the
 * record's macro.
 */
#pragma once

#include "platform/json/Json.h"

namespace JsonUtils {

struct PlayerFreinds {
    QString PlayerFreindsId;
    QString PlayerFreindsName;
    QString PlayerFreindsPhotoUrl;
    QString PlayerFreindsCoins;
    // These flags start false, so a record built in code permits nothing until they are set.
    bool CanRequest = false;
    bool CanRemove = false;
    bool IsBuddyPlaying = false;
    bool IsOnline = false;
    JSON_RECORD(PlayerFreinds, PlayerFreindsId, PlayerFreindsName, PlayerFreindsPhotoUrl, PlayerFreindsCoins,
                CanRequest, CanRemove, IsBuddyPlaying, IsOnline)
};

struct PlayerFriendsResponse {
    // Differs from its element type in the first letter's case alone, and it is this spelling that
    // goes on the wire.
    std::vector<PlayerFreinds> playerFreinds;
    QString Method;
    JSON_RECORD(PlayerFriendsResponse, playerFreinds, Method)
};

struct BuddRequestResponse {
    QString SenderId;
    QString SenderName;
    QString SenderPicUrl;
    JSON_RECORD(BuddRequestResponse, SenderId, SenderName, SenderPicUrl)
};

// An invitation to a table, or the way back to one.
struct BuddyPlayingTableInfo {
    // A number here but text in InboxData and RefrralCodeData, so convert before comparing ids.
    int UserId = 0;
    QString RoomName;
    QString GameName;
    QString LobbyName;
    QString RoomType;
    QString TableType;
    // This and the limits below are text and need parsing before they are compared: as text, "100"
    // sorts before "20".
    QString BootAmt;
    QString MaxBlind;
    QString MaxChaal;
    QString MaxAmount;
    QString MaxPot;
    QString MaxPlayer;
    QString Rake;
    QString AgentId;
    QString AgentCommission;
    QString GameFor;
    QString BuddyId;
    QString Message;
    QString Method;
    QString BuddyPicURL;
    bool IsSuccess = false;
    // A Decimal, unlike the amounts above, so it can be used in sums directly.
    Decimal UserCoin;
    JSON_RECORD(BuddyPlayingTableInfo, UserId, RoomName, GameName, LobbyName, RoomType, TableType, BootAmt, MaxBlind,
                MaxChaal, MaxAmount, MaxPot, MaxPlayer, Rake, AgentId, AgentCommission, GameFor, BuddyId, Message,
                Method, BuddyPicURL, IsSuccess, UserCoin)
};

struct InboxData {
    QString Id;
    QString UserId;
    QString Msg;
    QString IsType;
    QString Method;
    JSON_RECORD(InboxData, Id, UserId, Msg, IsType, Method)
};

struct RefrralCodeData {
    // Totals and offers are text, and adding two texts joins them: "10" and "5" give "105".
    // Convert first.
    QString TotalHammer;
    QString TotalCoins;
    QString Status;
    QString OfferCoins;
    QString OfferHammer;
    QString Method;
    QString UserId;
    JSON_RECORD(RefrralCodeData, TotalHammer, TotalCoins, Status, OfferCoins, OfferHammer, Method, UserId)
};

struct RequestedChips {
    QString FromUserId;
    QString ToUserId;
    QString Coins;
    JSON_RECORD(RequestedChips, FromUserId, ToUserId, Coins)
};

}  // namespace JsonUtils
