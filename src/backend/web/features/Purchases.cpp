/*
 * Lists the chip plans and credits a purchase against a test receipt. A receipt is tied to one
 * plan by that plan's store key, and its full text becomes part of the ledger key for the payment.
 * Redeem reports each result as a sentence, which RedeemReceipt sends along with the player's
 * score.
 */
#include "backend/web/features/Features.h"

namespace backend {
namespace {

struct Plan {
    const char* id;
    const char* name;
    const char* storeKey;
    int chips;
    int hammers;
    int rupees;
    // Picks the list in which ListPlans puts the plan. Rows that leave it out are normal plans.
    bool vip = false;
};

// Redeem finds a plan by its id and pays its chips and hammers from here, so a changed row changes
// both the offer and the credit.
constexpr Plan kPlans[] = {
    {"1", "Handful", "chips_handful", 25'000, 15, 49},
    {"2", "Stack", "chips_stack", 60'000, 30, 99},
    {"3", "Bag", "chips_bag", 175'000, 75, 249},
    {"4", "Chest", "chips_chest", 400'000, 150, 499},
    {"5", "VIP Gold", "vip_gold", 1'000'000, 450, 999, true},
    {"6", "VIP Royal", "vip_royal", 3'000'000, 1'500, 2'499, true},
};

constexpr int kMaxReceiptLength = 256;

// Amounts go out twice: grouped for Coins and Hammer, as plain digits for the totals, such as
// "25000" for the first plan.
JsonUtils::GetBuyPlan Describe(const Plan& plan) {
    const QString chips = QString::number(plan.chips);
    const QString hammers = QString::number(plan.hammers);
    return {.PlanId = plan.id,
            .PlanName = plan.name,
            .PurType = "Consumable",
            .Coins = Decimal(plan.chips).ToGroupedString(),
            .Hammer = Decimal(plan.hammers).ToGroupedString(),
            .PlanPrice = QString::number(plan.rupees),
            .Extra = "0",
            .TotalCoins = chips,
            .TotalHammer = hammers,
            .StoreKey = plan.storeKey,
            .IsActive = true};
}

// "test-store:STORE_KEY:TRANSACTION"
bool IsTestReceiptFor(const Plan& plan, const QString& receipt) {
    // For the Bag plan the opening is "test-store:chips_bag:", 21 characters. A receipt of just
    // those has no transaction and is refused; from 22 up to 256 characters it passes.
    const QString opening = QString("test-store:%1:").arg(plan.storeKey);
    return receipt.startsWith(opening) && receipt.size() > opening.size() && receipt.size() <= kMaxReceiptLength;
}

QString Redeem(const Request& request) {
    const QString planId = request.Param(PlayerConstants::KEY_PlanId);
    const QString receipt = request.Param(PlayerConstants::KEY_RECEIPT);
    const Plan* plan = std::ranges::find(kPlans, planId, [](const Plan& listed) { return QString(listed.id); });
    // An unknown plan id leaves the pointer at the end of the array, so this test must come before
    // the plan is read.
    if (plan == std::end(kPlans) || !IsTestReceiptFor(*plan, receipt)) return "This receipt is not valid";
    if (!request.web.settings.honourTestReceipts) return "This server does not take test purchases";

    // The same receipt gives the same key, for example "receipt:test-store:chips_bag:42", and a
    // refused payment is reported as credited before. The plan's name is only the text of the
    // entry.
    const bool paid = request.store.ledger.Pay(request.player, {plan->chips, plan->hammers},
                                               QString("Purchase: %1").arg(plan->name), "receipt:" + receipt);
    return paid ? "Purchase credited" : "This purchase has been credited before";
}

}  // namespace

void ListPlans(const Request& request) {
    JsonUtils::PlansData plans;
    for (const Plan& plan : kPlans) {
        if (plan.vip) {
            plans.VipPlan.push_back({Describe(plan), "Vip"});
        } else {
            plans.NormalPlan.push_back({Describe(plan), "Normal"});
        }
    }
    request.AnswerObject(plans);
}

// Any answer makes the client forget its receipt, so a failing write must end in an error frame and not in an answer.
void RedeemReceipt(const Request& request) {
    // Redeeming comes first, so that the score read next already holds the new chips.
    const QString outcome = Redeem(request);
    JsonUtils::GetScorePojo score = ScoreOf(request.store, request.Player());
    score.StatusMessage = outcome;
    request.AnswerRow(score);
}

}  // namespace backend
