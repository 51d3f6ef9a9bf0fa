/*
 * Handles referral codes and the inbox, the two places here where a player collects a reward. Both
 * end in AnswerReward, which reports the new balance, the amount just paid and one of the fixed
 * status texts. The handlers make the payment first and answer afterwards, because the balance is
 * read while the answer is built.
 */
#include "backend/web/features/Features.h"

namespace backend {
namespace {

// Clients compare these texts.
constexpr auto kRedeemed = "Redeemed";
constexpr auto kAlreadyRedeemed = "Already Redeemed";
constexpr auto kInvalidCode = "Invalid Referral Code";

// Leave out the amount when nothing was paid: the offer members then show empty funds beside the
// unchanged balance.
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

// Only the code comes from the account, so an empty account will do when there is no session.
JsonUtils::InviteData ReferralTermsOf(const Account& account) {
    return {.RefferCode = account.referralCode,
            .InvitorHammer = QString::number(FreeChips::kInviterReward.hammers),
            .InvitorCoins = FreeChips::kInviterReward.chips.ToString(),
            .InviteeHammer = QString::number(FreeChips::kInviteeReward.hammers),
            .InviteeCoins = FreeChips::kInviteeReward.chips.ToString()};
}

void GetReferralTerms(const Request& request) {
    request.AnswerRow(ReferralTermsOf(request.Player()));
}

void RedeemReferral(const Request& request) {
    Store& store = request.store;
    const Account invitee = request.Player();
    const auto inviter = store.accounts.FindByReferralCode(request.Param(PlayerConstants::KEY_ReferralCode).trimmed());
    // An unknown code, the player's own code, and a pair of one practice and one ordinary account
    // get the same answer. The first test guards the two that read the inviter.
    if (!inviter || inviter->id == invitee.id || inviter->practice != invitee.practice)
        return AnswerReward(request, kInvalidCode);

    // The reward shown is the invitee's, as the invitee is the one asking.
    const bool paid = store.freeChips.Refer(invitee, *inviter);
    AnswerReward(request, paid ? kRedeemed : kAlreadyRedeemed, paid ? FreeChips::kInviteeReward : Funds{});
}

void ListInbox(const Request& request) {
    std::vector<JsonUtils::InboxData> rows;
    // Listing marks nothing as read here; that is left to ReadInboxMessage, which gets the id back
    // as text.
    for (const InboxMessage& message : request.store.inbox.Unread(request.player)) {
        rows.push_back(
            {.Id = QString::number(message.id), .UserId = request.call.userId, .Msg = message.text, .IsType = "Offer"});
    }
    request.AnswerList(rows);
}

void ReadInboxMessage(const Request& request) {
    // Text that is no number becomes id 0. The result is tested for being there, not for its
    // amount, so a message that paid zero would still count as redeemed.
    const auto paid = request.store.inbox.Read(request.player, request.Param(PlayerConstants::KEY_Id).toLongLong());
    AnswerReward(request, paid ? kRedeemed : kAlreadyRedeemed, paid.value_or(Funds{}));
}

}  // namespace backend
