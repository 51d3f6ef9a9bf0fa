/*
 * Fills a row's three labels from one GetBuyPlan: SetDetailOfOffer picks the record's fields and
 * Fill, which also takes loose strings, writes them.
 */
#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// One row of the store.
class VipBuyItemScript : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, CoinText)
    SCENE_REF(Label, HammerText)
    SCENE_REF(Label, AmountText)
    SCENE_REF(Button, button)

    void Fill(const QString& coins, const QString& hammers, const QString& price) {
        CoinText->SetText(coins);
        HammerText->SetText(hammers);
        // The currency is added here, so the price must come bare: "50" shows as "Rs. 50".
        AmountText->SetText("Rs. " + price);
    }
    void SetDetailOfOffer(const JsonUtils::GetBuyPlan& plan) {
        Fill(plan.TotalCoins, plan.TotalHammer, plan.PlanPrice);
    }
};
