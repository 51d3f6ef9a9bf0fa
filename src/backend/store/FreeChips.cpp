/*
 * Passes free chips between players, with limits that depend on how many hands the giver or
 * invitee has played. Give transfers at once; Refer pays the invitee and leaves a pending row,
 * which PayReferrerWhenDue settles later. Chips owed to young accounts by either route add to one
 * daily total for each receiver.
 */
#include "backend/store/FreeChips.h"

namespace backend {
namespace {

constexpr Timestamp kSecondsPerDay = 24 * 60 * 60;

}  // namespace

int FreeChips::HandsPlayed(AccountId player, int atMost) {
    // "account != 0" lets the partial index answer, so only this player's first hands are read.
    return static_cast<int>(database_
                                .SelectOne("SELECT count(*) FROM (SELECT 1 FROM hand_lines "
                                           "WHERE account = ?1 AND account != 0 LIMIT ?2)",
                                           {player, std::int64_t{atMost}}, &Database::Row::Integer)
                                .value_or(0));
}

FreeChips::Standing FreeChips::StandingOf(AccountId player) {
    // Counting stops at kHandsOfYouth, so a long history costs no more to check, and reaching that
    // number means Grown.
    const int played = HandsPlayed(player, kHandsOfYouth);
    if (played < kHandsBeforeGiving) return Standing::New;
    return played < kHandsOfYouth ? Standing::Young : Standing::Grown;
}

Gift FreeChips::Give(const Account& giver, const Account& receiver, const Decimal& chips) {
    const Standing standing = StandingOf(giver.id);
    if (standing == Standing::New) return Gift::GiverTooNew;
    const bool counted = standing == Standing::Young;
    // A gift that brings the total exactly to kFromYoungPerDay passes; one that would exceed it is
    // refused whole.
    if (counted && ReceivedToday(receiver.id) + chips > kFromYoungPerDay) return Gift::ReceiverFull;

    const QString reason = QString("Gift from %1 to %2").arg(giver.name, receiver.name);
    return database_.Atomically([&] {
        if (ledger_.Transfer(giver.id, receiver.id, {chips}, reason) != Posting::Done) return Gift::NotAvailable;
        if (counted) CountReceived(receiver.id, chips);
        return Gift::Given;
    });
}

bool FreeChips::Refer(const Account& invitee, const Account& inviter) {
    return database_.Atomically([&] {
        // The key is the one that books of before this rule hold for the referrals that they paid.
        if (!ledger_.Pay(invitee.id, kInviteeReward, "Referral", "referral:" + invitee.UserId())) return false;
        database_.Execute("INSERT INTO pending_referrals (invitee, inviter) VALUES (?, ?)", {invitee.id, inviter.id});
        // The invitee may have played enough hands already, and then the inviter need not wait for
        // another.
        PayReferrerWhenDue(invitee.id);
        return true;
    });
}

void FreeChips::PayReferrerWhenDue(AccountId invitee) {
    const auto inviter = database_.SelectOne("SELECT inviter FROM pending_referrals WHERE invitee = ?", {invitee},
                                             &Database::Row::Integer);
    // Payment deletes the pending row, so later calls end here.
    if (!inviter) return;
    const Standing standing = StandingOf(invitee);
    if (standing == Standing::New) return;
    const bool counted = standing == Standing::Young;
    // Otherwise it stays due, and is tried again after the invitee's next hand.
    if (counted && ReceivedToday(*inviter) + kInviterReward.chips > kFromYoungPerDay) return;

    const QString name =
        database_.SelectOne("SELECT name FROM accounts WHERE id = ?", {invitee}, &Database::Row::Text).value_or("");
    // If anything here throws, the DELETE is rolled back too and the referral stays due.
    database_.Atomically([&] {
        database_.Execute("DELETE FROM pending_referrals WHERE invitee = ?", {invitee});
        if (counted) CountReceived(*inviter, kInviterReward.chips);
        inbox_.Send(*inviter,
                    QString("%1 has played %2 hands since using your referral code. Tap here for %3 chips.")
                        .arg(name)
                        .arg(kHandsBeforeGiving)
                        .arg(kInviterReward.chips.ToGroupedString()),
                    kInviterReward);
    });
}

Decimal FreeChips::ReceivedToday(AccountId receiver) {
    // No row for today means that nothing has been received yet.
    return database_
        .SelectOne("SELECT chips FROM received_from_young WHERE account = ? AND day = ?", {receiver, Today()},
                   &Database::Row::Amount)
        .value_or(Decimal());
}

void FreeChips::CountReceived(AccountId receiver, const Decimal& chips) {
    // The sum is made in Decimal, because amounts are stored as text. Both callers are inside a
    // transaction, so no other connection can write between the read and the REPLACE.
    database_.Execute("REPLACE INTO received_from_young (account, day, chips) VALUES (?, ?, ?)",
                      {receiver, Today(), ReceivedToday(receiver) + chips});
}

std::int64_t FreeChips::Today() const {
    // Numbers the days by whole division: 172,799 seconds give day 1 and 172,800 give day 2. The
    // total thus starts afresh at a fixed moment, not 24 hours after the first gift.
    return now_() / kSecondsPerDay;
}

}  // namespace backend
