#pragma once

// The handlers of the web server and the few records that they make for each other, by the file that holds them.

#include "backend/store/TableLimits.h"
#include "backend/web/Request.h"
#include "foundation/records/JsonUtils.h"
#include "foundation/records/PlayerConstants.h"

namespace backend {

// Login.cpp
void LogIn(const Request& request);
void ChangePassword(const Request& request);
std::optional<QString> UserOfToken(Store& store, const QString& token);

// CommonData.cpp
void GetCommonData(const Request& request);
void GetSignUpBenefit(const Request& request);
void GetTableRules(const Request& request);
void GetChatLines(const Request& request);

// Profile.cpp
// Clients warn a player whose balance nears this many digits.
inline constexpr auto kMaxCoinDigits = "18";
void GetUserData(const Request& request);
void GetProfile(const Request& request);
void GetScore(const Request& request);
void CheckScore(const Request& request);
void UpdatePushToken(const Request& request);
JsonUtils::UserPojo ProfileOf(const Request& request, const Account& account);
JsonUtils::GetScorePojo ScoreOf(Store& store, const Account& account);

// Pictures.cpp
void GetAvatars(const Request& request);
void ChooseAvatar(const Request& request);
std::vector<JsonUtils::AvtarPojo> Avatars(const Request& request);
void ServeAvatar(WebContext& web, const HttpRequest& request, const HttpReply& reply);
void ServeUpload(WebContext& web, const HttpRequest& request, const HttpReply& reply);
void TakeUpload(WebContext& web, const HttpRequest& request, const HttpReply& reply);

// Bonus.cpp
void GetBonusTime(const Request& request);
void RedeemBonus(const Request& request);
void RedeemVideoBonus(const Request& request);
void RedeemGift(const Request& request);
void GetStagePlan(const Request& request);
void AddBonusAndGift(const Request& request, JsonUtils::CommonUserData& data);
// A bonus time that shows a countdown, and so makes the client ask for nothing.
JsonUtils::BonusData NoBonusYet(Timestamp now);

// Referrals.cpp, which also holds the inbox that their rewards arrive in
void GetReferralTerms(const Request& request);
void RedeemReferral(const Request& request);
void ListInbox(const Request& request);
void ReadInboxMessage(const Request& request);
JsonUtils::InviteData ReferralTermsOf(const Account& account);

// Purchases.cpp
void ListPlans(const Request& request);
void RedeemReceipt(const Request& request);

// Withdrawal.cpp
void Withdraw(const Request& request);

// Statement.cpp
void ServeStatement(WebContext& web, const HttpRequest& request, const HttpReply& reply);

// Tables.cpp
void CreateTable(const Request& request);
void LookUpTable(const Request& request);
void FindKeptSeat(const Request& request);
void GetGameHistory(const Request& request);
bool Admits(Store& store, AccountId player, const RoomAddress& room, bool creating);
JsonUtils::BuddyPlayingTableInfo WayTo(const Request& request, const RoomAddress& room);

// BuddyList.cpp
void ListBuddies(const Request& request);
void InviteBuddy(const Request& request);
void RemoveBuddy(const Request& request);

}  // namespace backend
