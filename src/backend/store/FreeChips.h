#pragma once

#include "backend/store/Inbox.h"

namespace backend {

enum class Gift { Given, NotAvailable, GiverTooNew, ReceiverFull };

// Every account opens with chips and earns rewards for nothing, and chips can be paid out. So fresh accounts that feed
// one player would mint money: the chips of an account stay with it until it has really played, and until it has
// played for a while, what it brings another player counts against that player's allowance for the day.
class FreeChips {
public:
    static constexpr int kHandsBeforeGiving = 20;
    static constexpr int kHandsOfYouth = 200;
    static inline const Decimal kFromYoungPerDay{20'000};
    static inline const Funds kInviteeReward{Decimal(5'000), 15};
    static inline const Funds kInviterReward{Decimal(10'000), 15};

    FreeChips(Database& database, Ledger& ledger, Inbox& inbox, const WallClock& now)
        : database_(database), ledger_(ledger), inbox_(inbox), now_(now) {}

    // Counts no further than `atMost`, so that a long career costs no more than a short one.
    int HandsPlayed(AccountId player, int atMost);

    // Moves chips that are already known to be whole and available, unless the rules above forbid it.
    Gift Give(const Account& giver, const Account& receiver, const Decimal& chips);

    // Pays the invitee now, and the inviter once the invitee has played. False if the invitee was referred before.
    bool Refer(const Account& invitee, const Account& inviter);
    // After each hand of the invitee's: the inviter's reward, once it is due.
    void PayReferrerWhenDue(AccountId invitee);

private:
    enum class Standing { New, Young, Grown };

    Standing StandingOf(AccountId player);
    // From young accounts, since midnight UTC.
    Decimal ReceivedToday(AccountId receiver);
    void CountReceived(AccountId receiver, const Decimal& chips);
    std::int64_t Today() const;

    Database& database_;
    Ledger& ledger_;
    Inbox& inbox_;
    const WallClock& now_;
};

}  // namespace backend
