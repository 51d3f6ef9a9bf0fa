/*
 * Declares the JSON records for data shared by all players and for one player's lobby.
 * CommonUserDataPojo and CommonUserData gather most of the others into lists, one for each kind of
 * row. Amounts, limits and dates are text throughout, so code that calculates with them has to
 * convert them first. A field takes part in JSON only if its record's JSON_RECORD names it, so a
 * new one has to be added in both places.
 */
#pragma once

#include "foundation/records/UserRecords.h"
#include "platform/json/Json.h"

namespace JsonUtils {

// Guests and Facebook sign-ups have separate grants of points and hammers. The version and the
// coin length apply to neither in particular and merely share the row.
struct SignUpBenefit {
    QString GuestPoint;
    QString GuestHammer;
    QString FacebookPoint;
    QString FacebookHammer;
    QString CurrentVersion;
    QString MaxCoinLength;
    QString Method;
    JSON_RECORD(SignUpBenefit, GuestPoint, GuestHammer, FacebookPoint, FacebookHammer, CurrentVersion, MaxCoinLength,
                Method)
};

// One row of table limits.
struct TableInfo {
    QString Id;
    QString TableType;
    QString BootAmount;
    QString MaxBlind;
    QString MaxChaal;
    QString MaxPot;
    QString CreateDate;
    QString Method;
    JSON_RECORD(TableInfo, Id, TableType, BootAmount, MaxBlind, MaxChaal, MaxPot, CreateDate, Method)
};

// Wraps the rows in an object with the single member Items. CommonUserDataPojo holds the same rows
// directly in tablerules, so the two shapes are not interchangeable.
struct TablePotInfo {
    std::vector<TableInfo> Items;
    JSON_RECORD(TablePotInfo, Items)
};

// One predefined chat line.
struct ChattingMessage {
    QString Id;
    QString Message;
    QString Method;
    JSON_RECORD(ChattingMessage, Id, Message, Method)
};

// The wrapped form of the chat lines, as TablePotInfo is for table limits; chatmessages holds them
// bare.
struct ChattingMessagemain {
    std::vector<ChattingMessage> Items;
    JSON_RECORD(ChattingMessagemain, Items)
};

struct Adminshare {
    QString AdminShare;
    JSON_RECORD(Adminshare, AdminShare)
};

// The range of a private table's boot.
struct Bootsetting {
    QString MinBoot;
    QString MaxBoot;
    QString Differance;
    JSON_RECORD(Bootsetting, MinBoot, MaxBoot, Differance)
};

// What is the same for every player: the answer to "defaultuserdata".
struct CommonUserDataPojo {
    // Every part is a list, even where one row would do, so a reader has to check for an empty
    // list before taking the first row.
    std::vector<SignUpBenefit> signupbenefit;
    std::vector<TableInfo> tablerules;
    std::vector<ChattingMessage> chatmessages;
    std::vector<Adminshare> adminshare;
    std::vector<Bootsetting> bootsetting;
    JSON_RECORD(CommonUserDataPojo, signupbenefit, tablerules, chatmessages, adminshare, bootsetting)
};

struct AvtarPojo {
    QString Image;
    QString Method;
    JSON_RECORD(AvtarPojo, Image, Method)
};

// Wraps under Items the same rows that CommonUserData holds directly in AvatarImage.
struct AvtarData {
    std::vector<AvtarPojo> Items;
    JSON_RECORD(AvtarData, Items)
};

// The two sides of an invitation are rewarded separately, each with its own hammers and coins.
struct InviteData {
    QString RefferCode;
    QString InvitorHammer;
    QString InvitorCoins;
    QString InviteeHammer;
    QString InviteeCoins;
    QString Method;
    JSON_RECORD(InviteData, RefferCode, InvitorHammer, InvitorCoins, InviteeHammer, InviteeCoins, Method)
};

// The totals and the bonus are separate amounts. The current date travels with the last and the
// next redemption, so the wait can be worked out from the record alone, without the device's
// clock.
struct BonusData {
    QString TotalHammer;
    QString TotalCoins;
    QString BonusCoins;
    QString BonusHammer;
    QString Method;
    QString UserId;
    QString LastRedeemed;
    QString CurrentDate;
    QString UpComingRedeemOn;
    JSON_RECORD(BonusData, TotalHammer, TotalCoins, BonusCoins, BonusHammer, Method, UserId, LastRedeemed, CurrentDate,
                UpComingRedeemOn)
};

// The Offer fields describe the gift itself, while the Total fields are separate amounts. Status
// is text here, unlike the bool in ChangePasswordModel.
struct GiftPojo {
    QString OfferId;
    QString OfferCoins;
    QString OfferHammer;
    QString OfferMessage;
    QString TotalCoins;
    QString TotalHammer;
    QString Status;
    QString Method;
    JSON_RECORD(GiftPojo, OfferId, OfferCoins, OfferHammer, OfferMessage, TotalCoins, TotalHammer, Status, Method)
};

struct PlayTime {
    // The one number in these records that is not text, so it can be used without converting.
    int GameTime = 0;
    QString Msg;
    JSON_RECORD(PlayTime, GameTime, Msg)
};

// What the lobby shows one player: the answer to "getuserdatanew".
struct CommonUserData {
    std::vector<AvtarPojo> AvatarImage;
    std::vector<GetScorePojo> Score;
    std::vector<InviteData> invitedate;
    std::vector<BonusData> bonustime;
    std::vector<GiftPojo> redeemoffer;
    // The member has the same name as its type, so the type has to be qualified; a bare PlayTime
    // would change its meaning inside the struct.
    std::vector<JsonUtils::PlayTime> PlayTime;
    JSON_RECORD(CommonUserData, AvatarImage, Score, invitedate, bonustime, redeemoffer, PlayTime)
};

// Has the four amounts of BonusData under the same names, without its user, method and dates.
struct CommonBonusPojo {
    QString TotalHammer;
    QString TotalCoins;
    QString BonusCoins;
    QString BonusHammer;
    JSON_RECORD(CommonBonusPojo, TotalHammer, TotalCoins, BonusCoins, BonusHammer)
};

}  // namespace JsonUtils
