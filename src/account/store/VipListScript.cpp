/*
 * Rebuilds the grid whenever a GetBuyList notification carries a vector of plans: the old cells
 * go, the grid is sized for the new count, and each plan fills a cell of its own.
 */
#include "account/store/VipListScript.h"

#include "account/lists/WaitingPopup.h"
#include "account/store/BuyItemScript.h"

REGISTER_COMPONENT(VipListScript)
REGISTER_COMPONENT(BuyItemScript)

void VipListScript::Generatelist(const Notification& plans) {
    const auto* offers = plans.TryAs<std::vector<JsonUtils::GetBuyPlan>>();
    if (!offers) return;  // the club panel's notification has the same name

    ClearCells();
    Log::Debug("Plan Count" + QString::number(offers->size()));
    SizeAsGrid(static_cast<int>(offers->size()));
    for (int position = 0; const auto& plan : *offers) {
        PurchageListlist << plan.StoreKey;
        const Ref<SceneObject> cell = AddCell();
        // Captured by value, as the loop has moved on by the time of a click.
        OnCellClick(*cell, [position] { LogClick(position); });
        cell->GetComponent<BuyItemScript>()->SetDetailOfOffer(plan);
        ++position;
    }
    // Posted for an empty list too.
    Post(WaitingPopup::dataRecive);
}
