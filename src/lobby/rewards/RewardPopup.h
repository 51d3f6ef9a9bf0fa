#pragma once

#include "foundation/records/CommonDataRecords.h"
#include "lobby/LobbyNotifications.h"
#include "lobby/popups/NoticePopup.h"

// Names a reward, and on OK has the lobby add it to the header.
class RewardPopup : public NoticePopup {
    Q_OBJECT

public:
    JsonUtils::CommonBonusPojo CommonBonusPojos;

protected:
    void OnOk() override {
        Close();
        Post(LobbyNotifications::AddBonusData, CommonBonusPojos);
    }
};

// Of a gift, a referral or an inbox message.
template <class Offer>
JsonUtils::CommonBonusPojo RewardOf(const Offer& offer) {
    return {.TotalHammer = offer.TotalHammer,
            .TotalCoins = offer.TotalCoins,
            .BonusCoins = offer.OfferCoins,
            .BonusHammer = offer.OfferHammer};
}
