/*
 * Runs a table's timed work through Guard, which turns a failure into onFault, and checks a seat's
 * identity and funds.
 */
#include "backend/dealer/TableContext.h"

#include "backend/dealer/Profiles.h"
#include "backend/runtime/Guarded.h"

namespace backend {

Timer TableContext::After(Millis delay, std::function<void()> action) const {
    return runtime.scheduler.After(delay, [this, action = std::move(action)] { Guard(action); });
}

void TableContext::Guard(const std::function<void()>& action) const {
    if (!Guarded("a table", action)) onFault();
}

bool TableContext::IsSender(const Seat& seat, const QString& userId) const {
    if (userId == seat.account.UserId()) return true;
    room.Refuse(seat.actor, "The event names another user");
    return false;
}

Funds TableContext::FundsOf(const Seat& seat) const {
    if (seat.IsBot()) return {BotChips(kind.limits)};
    const Funds available = store.ledger.Available(seat.account.id);
    // Chips in the bank are held back from play: with 1000 available and 900 in the bank, 100 can
    // be staked. A bank above the balance gives zero.
    return {std::max(available.chips - seat.bank, Decimal()), available.hammers};
}

}  // namespace backend
