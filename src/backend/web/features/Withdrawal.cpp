#include "backend/runtime/Guarded.h"
#include "backend/web/features/Features.h"

namespace backend {
namespace {

constexpr int kMinimum = 500;
constexpr int kMaxMobileNumberLength = 32;

struct Outcome {
    QString message;
    Decimal debited;
};

Outcome Debit(const Request& request) {
    const auto chips = Decimal::TryParse(request.Param("Coins"));
    if (request.Player().practice) return {"Practice chips cannot be withdrawn"};
    if (!chips || *chips != chips->Truncate()) return {"Please enter a whole number of coins"};
    if (*chips < kMinimum) return {QString("Minimum withdrawn amount is %1 coins").arg(kMinimum)};
    if (*chips >= request.store.ledger.Available(request.player).chips ||
        !request.store.Withdraw(request.player, *chips, request.Param("MobileNo").left(kMaxMobileNumberLength))) {
        return {"Withdrawn amount must be less than available amount"};
    }
    return {QString("Your withdrawal of %1 coins has been recorded. This server pays out no real money.")
                .arg(chips->ToGroupedString()),
            chips->Truncate()};
}

}  // namespace

void Withdraw(const Request& request) {
    Outcome outcome{kTryLater};
    Guarded("a withdrawal", [&] { outcome = Debit(request); });
    request.AnswerObject(JsonUtils::WithdrawPojo{
        .UserId = request.call.userId, .Coins = outcome.debited.ToString(), .Msg = outcome.message});
}

}  // namespace backend
