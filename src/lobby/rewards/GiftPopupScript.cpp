/*
 * Keeps the gift's reward and shows the gift's own message.
 */
#include "lobby/rewards/GiftPopupScript.h"

REGISTER_COMPONENT(GiftPopupScript)

void GiftPopupScript::SetMessage(const JsonUtils::GiftPojo& gift) {
    CommonBonusPojos = RewardOf(gift);
    Message->SetText(gift.OfferMessage);
}
