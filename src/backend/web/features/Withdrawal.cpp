#include <QRegularExpression>

#include "backend/runtime/Guarded.h"
#include "backend/web/features/Features.h"

namespace backend {
namespace {

constexpr int kMinimum = 500;

// The payout goes to a mobile wallet, so the number must be one: from a local number to a full international one.
bool IsMobileNumber(const QString& number) {
    static const QRegularExpression mobile(R"(\A\+?[0-9]{8,15}\z)");
    return mobile.match(number).hasMatch();
}

struct Outcome {
    QString message;
    Decimal debited;
};

Outcome Debit(const Request& request) {
    const auto chips = Decimal::TryParse(request.Param("Coins"));
    if (request.Player().practice) return {"Practice chips cannot be withdrawn"};
    // The table's form asks for no number, and pays to the one that the player gave last.
    const bool fromTable = !request.call.params.contains("MobileNo");
    const QString mobileNumber =
        fromTable ? request.store.LastMobileNumber(request.player) : request.Param("MobileNo").trimmed();
    if (fromTable && !IsMobileNumber(mobileNumber)) {
        return {"Please withdraw from the lobby first, to give your mobile number"};
    }
    if (!IsMobileNumber(mobileNumber)) return {"Please enter a mobile number of 8 to 15 digits"};
    if (!chips || *chips != chips->Truncate()) return {"Please enter a whole number of coins"};
    if (*chips < kMinimum) return {QString("Minimum withdrawn amount is %1 coins").arg(kMinimum)};
    if (*chips >= request.store.ledger.Available(request.player).chips ||
        !request.store.Withdraw(request.player, *chips, mobileNumber)) {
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
