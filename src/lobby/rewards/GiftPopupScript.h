/*
 * Adds to RewardPopup the filling from a gift record.
 */
#pragma once

#include "lobby/rewards/RewardPopup.h"

class GiftPopupScript : public RewardPopup {
    Q_OBJECT

public:
    void SetMessage(const JsonUtils::GiftPojo& gift);
};
