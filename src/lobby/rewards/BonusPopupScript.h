/*
 * Adds to RewardPopup the filling from a bonus record.
 */
#pragma once

#include "lobby/rewards/RewardPopup.h"

class BonusPopupScript : public RewardPopup {
    Q_OBJECT

public:
    void SetMessage(const JsonUtils::CommonBonusPojo& reward);
};
