/*
 * Keeps the reward in the popup and words its message.
 */
#include "lobby/rewards/BonusPopupScript.h"

#include "foundation/CommonUtils.h"

REGISTER_COMPONENT(BonusPopupScript)

void BonusPopupScript::SetMessage(const JsonUtils::CommonBonusPojo& reward) {
    CommonBonusPojos = reward;
    // Text that does not parse as a number counts as 0.
    const Decimal coins = Decimal::TryParse(reward.BonusCoins).value_or(0);
    Message->SetText("You Get " + CommonUtils::FormatScore(coins) + " Bonus Coins.");
}
