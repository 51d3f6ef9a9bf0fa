#include "backend/web/features/Features.h"

namespace backend {
namespace {

const Funds kInviteeReward{5'000, 15};
const Funds kInviterReward{10'000, 15};

// Clients compare these texts.
constexpr auto kRedeemed = "Redeemed";
constexpr auto kAlreadyRedeemed = "Already Redeemed";
constexpr auto kInvalidCode = "Invalid Referral Code";

void AnswerReward(const Request& request, const QString& status, const Funds& paid = {}) {
    const Funds balance = request.store.ledger.Balance(request.player);
    request.AnswerRow(JsonUtils::RefrralCodeData{.TotalHammer = QString::number(balance.hammers),
                                                 .TotalCoins = balance.chips.ToString(),
                                                 .Status = status,
                                                 .OfferCoins = paid.chips.ToString(),
                                                 .OfferHammer = QString::number(paid.hammers),
                                                 .UserId = request.call.userId});
}

}  // namespace

JsonUtils::InviteData ReferralTermsOf(const Account& account) {
    return {.RefferCode = account.referralCode,
            .InvitorHammer = QString::number(kInviterReward.hammers),
            .InvitorCoins = kInviterReward.chips.ToString(),
            .InviteeHammer = QString::number(kInviteeReward.hammers),
            .InviteeCoins = kInviteeReward.chips.ToString()};
}

void GetReferralTerms(const Request& request) {
    request.AnswerRow(ReferralTermsOf(request.Player()));
}

void RedeemReferral(const Request& request) {
    Store& store = request.store;
    const Account invitee = request.Player();
    const auto inviter = store.accounts.FindByReferralCode(request.Param(PlayerConstants::KEY_ReferralCode).trimmed());
    if (!inviter || inviter->id == invitee.id || inviter->practice != invitee.practice)
        return AnswerReward(request, kInvalidCode);

    const bool paid = store.database.Atomically([&] {
        if (!store.ledger.Pay(invitee.id, kInviteeReward, "Referral", "referral:" + invitee.UserId())) return false;
        const QString thanks = QString("%1 used your referral code. Tap here for %2 chips.")
                                   .arg(invitee.name, kInviterReward.chips.ToGroupedString());
        store.inbox.Send(inviter->id, thanks, kInviterReward);
        return true;
    });
    AnswerReward(request, paid ? kRedeemed : kAlreadyRedeemed, paid ? kInviteeReward : Funds{});
}

void ListInbox(const Request& request) {
    std::vector<JsonUtils::InboxData> rows;
    for (const InboxMessage& message : request.store.inbox.Unread(request.player)) {
        rows.push_back(
            {.Id = QString::number(message.id), .UserId = request.call.userId, .Msg = message.text, .IsType = "Offer"});
    }
    request.AnswerList(rows);
}

void ReadInboxMessage(const Request& request) {
    const auto paid = request.store.inbox.Read(request.player, request.Param(PlayerConstants::KEY_Id).toLongLong());
    AnswerReward(request, paid ? kRedeemed : kAlreadyRedeemed, paid.value_or(Funds{}));
}

}  // namespace backend
