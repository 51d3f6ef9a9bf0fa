/*
 * Shows one plan's bonus, coins, hammers and price as texts.
 */
#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// One cell of the VIP plan grid.
class BuyItemScript : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, OfferText)
    SCENE_REF(Label, CoinText)
    SCENE_REF(Label, HammerText)
    SCENE_REF(Label, PurchageAmount)

    void SetDetailOfOffer(const JsonUtils::GetBuyPlan& plan) {
        // An Extra of 20 reads "20% Extra".
        OfferText->SetText(plan.Extra + "% Extra");
        CoinText->SetText(plan.TotalCoins);
        HammerText->SetText(plan.TotalHammer);
        // The currency is fixed in the text: a price of 99 reads "Buy For Rs. 99".
        PurchageAmount->SetText("Buy For Rs. " + plan.PlanPrice);
    }
};
