/*
 * Pays the timed bonuses and the one welcome gift, and builds the rows that tell the client about
 * them. A claim goes to the store's timed rewards or ledger first, and the row is built afterwards
 * from the stored balance and times, so it shows the result of the payment. The same builders
 * serve a client's direct requests and the user data that AddBonusAndGift fills in.
 */
#include "backend/web/features/Features.h"
#include "foundation/records/WebRpcConstants.h"

namespace backend {
namespace {

constexpr Timestamp kHour = 60 * 60;

// Funds are chips and then hammers, so this pays 2,500 chips and 5 hammers every four hours.
const TimedReward kBonus{"Bonus", 4 * kHour, {2'500, 5}};
const TimedReward kVideoBonus{"Video bonus", kHour, {500}};
const Funds kWelcomeGift{5'000, 15};

// Amounts shown are the caller's choice, while totals and times come from the store, so a claim
// must be made before this is called. A bonus paid at 08:00 is next due at 12:00, and is still
// reported so at 13:00; one never paid has an empty last date and is due now.
JsonUtils::BonusData StateOf(const Request& request, const TimedReward& reward, const Funds& shown) {
    const Timestamp now = request.store.now();
    const Funds balance = request.store.ledger.Balance(request.player);
    const auto lastPaid = request.store.timedRewards.LastPaid(request.player, reward);
    return {.TotalHammer = QString::number(balance.hammers),
            .TotalCoins = balance.chips.ToString(),
            .BonusCoins = shown.chips.ToString(),
            .BonusHammer = QString::number(shown.hammers),
            .UserId = request.call.userId,
            .LastRedeemed = lastPaid ? DateText(*lastPaid) : QString(),
            .CurrentDate = DateText(now),
            .UpComingRedeemOn = DateText(lastPaid ? *lastPaid + reward.interval : now)};
}

JsonUtils::GiftPojo Gift(const Request& request, const Funds& paid, const QString& status, const QString& message) {
    const Funds balance = request.store.ledger.Balance(request.player);
    return {.OfferCoins = paid.chips.ToString(),
            .OfferHammer = QString::number(paid.hammers),
            .OfferMessage = message,
            .TotalCoins = balance.chips.ToString(),
            .TotalHammer = QString::number(balance.hammers),
            .Status = status};
}

JsonUtils::GiftPojo NoGift(const Request& request) {
    return Gift(request, {}, "No Offer", "There is no gift for you right now.");
}

std::optional<JsonUtils::GiftPojo> PayWelcomeGift(const Request& request) {
    // Made from the user id alone, the key is the same at every call, so the announcement and
    // RedeemGift ask the ledger for one and the same payment.
    const QString onceKey = "welcome:" + request.call.userId;
    if (!request.store.ledger.Pay(request.player, kWelcomeGift, "Welcome gift", onceKey)) return std::nullopt;
    return Gift(request, kWelcomeGift, "Redeemed",
                QString("A welcome gift for you: %1 chips and %2 hammers!")
                    .arg(kWelcomeGift.chips.ToGroupedString())
                    .arg(kWelcomeGift.hammers));
}

}  // namespace

JsonUtils::BonusData NoBonusYet(Timestamp now) {
    return {.CurrentDate = DateText(now), .UpComingRedeemOn = DateText(now + kBonus.interval)};
}

void AddBonusAndGift(const Request& request, JsonUtils::CommonUserData& data) {
    // Filled in before the check below, so the client gets its bonus time whether or not a gift
    // follows.
    data.bonustime = {StateOf(request, kBonus, kBonus.funds)};
    // Clients never claim a gift, so it is paid as it is announced. A client takes a due bonus first, which would leave
    // the gift's totals stale: the gift waits.
    if (request.store.timedRewards.IsDue(request.player, kBonus)) return;
    if (const auto gift = PayWelcomeGift(request)) data.redeemoffer = {*gift};
}

void GetBonusTime(const Request& request) {
    request.AnswerRow(StateOf(request, kBonus, kBonus.funds));
}

void RedeemBonus(const Request& request) {
    // Claim both decides and pays; a separate check beforehand would only repeat its work.
    if (request.store.timedRewards.Claim(request.player, kBonus))
        return request.AnswerRow(StateOf(request, kBonus, kBonus.funds));

    // Under its own name this answer would open a popup for a bonus of nothing. As a bonus time it starts the
    // countdown.
    Request tooEarly = request;
    // Changed in a copy, as the caller's request is const; the answer goes out under this name.
    tooEarly.call.method = WebRpcConstants::GET_BONUS_TIME;
    GetBonusTime(tooEarly);
}

void RedeemVideoBonus(const Request& request) {
    const bool paid = request.store.timedRewards.Claim(request.player, kVideoBonus);
    // A claim that fails is still answered under its own name, with amounts of zero and the time
    // when the next one is due.
    request.AnswerRow(StateOf(request, kVideoBonus, paid ? kVideoBonus.funds : Funds{}));
}

void RedeemGift(const Request& request) {
    const auto gift = PayWelcomeGift(request);
    request.AnswerRow(gift ? *gift : NoGift(request));
}

void GetStagePlan(const Request& request) {
    // No plan is offered here: every caller gets the row without a gift, and nothing is paid.
    request.AnswerRow(NoGift(request));
}

}  // namespace backend
