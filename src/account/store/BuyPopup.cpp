/*
 * Turns the server's plan list into rows and connects each row to a purchase. The plans are first
 * made known to IAPManager, then drawn, normal ones before VIP ones. A click starts the purchase,
 * and its receipt goes to Redeem with the row's plan id.
 */
#include "account/store/BuyPopup.h"

#include "account/store/IAPManager.h"
#include "account/store/VipBuyItemScript.h"

REGISTER_COMPONENT(BuyPopup)
REGISTER_COMPONENT(VipBuyItemScript)

namespace {

void AnnounceProducts(const JsonUtils::PlansData& plans) {
    std::vector<JsonUtils::GetBuyPlan> all(plans.NormalPlan.begin(), plans.NormalPlan.end());
    all.insert(all.end(), plans.VipPlan.begin(), plans.VipPlan.end());

    QStringList storeKeys;
    for (const auto& plan : all) {
        storeKeys << plan.StoreKey;
        // Taught before the store is initialised, which may deliver earlier purchases that need
        // their plan id. It is repeated for every list, even when the store is ready.
        IAPManager::Instance->LearnPlan(plan.StoreKey, plan.PlanId);
    }
    if (!IAPManager::IsInitialized()) IAPManager::Instance->InitializePurchasing(storeKeys, [](bool) {});
}

}  // namespace

void BuyPopup::DataGet(const Notification& planList) {
    // Old rows go first, so a second answer does not double the list; an unreadable answer leaves
    // it empty.
    itemTrans->DestroyChildren();
    const QString* answer = planList.TryAs<QString>();
    const auto plans = answer ? Json::TryRead<JsonUtils::PlansData>(*answer) : std::nullopt;
    if (!plans) return;

    AnnounceProducts(*plans);
    text->SetActive(false);
    for (const auto& plan : plans->NormalPlan) AddRow(plan, "Clicked On:", "Plan normalPlan ID:");
    for (const auto& plan : plans->VipPlan) AddRow(plan, "Clicked VIP On:", "Plan vipPlan ID:");
}

void BuyPopup::AddRow(const JsonUtils::GetBuyPlan& plan, const QString& clickLine, const QString& boughtLine) {
    const auto row = itemTrans->Instantiate(RowTemplate)->GetComponent<VipBuyItemScript>();
    row->Fill(plan.Coins, plan.Hammer, plan.PlanPrice);

    // It holds nothing of the popup, which may be gone by the time the store answers.
    const auto onResult = [planId = plan.PlanId, boughtLine](bool success, const QString& receipt) {
        // Without success there is no receipt to redeem.
        if (!success) return;
        Log::Debug(boughtLine + planId);
        IAPManager::Redeem(planId, receipt);
    };
    row->button->OnClick.Add(this, [storeKey = plan.StoreKey, clickLine, onResult] {
        Log::Debug(clickLine + storeKey);
        IAPManager::Instance->BuyConsumable(onResult, storeKey);
    });
}
