/*
 * Carries a purchase from the click to the server. BuyProductID notes the wanted product, and
 * ProcessPurchase either hands the receipt to the waiting callback or parks the product in
 * pending_. A repeating check then redeems parked products one by one, once their plan is known.
 * The saved purchase in PlayerConfig is the single slot both paths share, so neither may overwrite
 * one that is still unanswered.
 */
#include "account/store/IAPManager.h"

#include "foundation/saved/PlayerConfig.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"

REGISTER_COMPONENT(IAPManager)

namespace {

constexpr double kPendingCheckSeconds = 2;

// A saved record with an empty plan id counts as no purchase.
std::optional<JsonUtils::IAPDataPojo> UnansweredPurchase() {
    const auto saved = PlayerConfig::GetIAPData();
    return saved && !saved->PlanId.isEmpty() ? saved : std::nullopt;
}

}  // namespace

void IAPManager::OnStart() {
    CallEvery(kPendingCheckSeconds, kPendingCheckSeconds, [this] { RedeemNextPending(); });
}

void IAPManager::InitializePurchasing(const QStringList& productIds, std::function<void(bool)> callback) {
    initializeCallback = std::move(callback);
    if (!IsInitialized()) {
        Log::Debug("LENGTH:" + QString::number(productIds.size()));
        Service<PurchaseService>().Initialize(this, productIds);
    } else if (initializeCallback) {
        initializeCallback(true);
    }
}

void IAPManager::OnInitialized(Ref<IStoreFront> controller, Ref<IStoreExtras> extensions) {
    Log::Debug("OnInitialized: PASS");
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
    if (initializeCallback) initializeCallback(controller.get() != nullptr);
}

void IAPManager::OnInitializeFailed(const QString& reason) {
    Log::Debug("OnInitializeFailed InitializationFailureReason:" + reason);
}

void IAPManager::BuyConsumable(PurchaseCallback callback, const QString& productKey) {
    if (!IsInitialized()) return;
    consumableCallback = std::move(callback);
    BuyProductID(productKey);
}

void IAPManager::BuyProductID(const QString& productId) {
    if (!IsInitialized()) return Log::Debug("BuyProductID FAIL. Not initialized.");

    currentProductKey = productId;
    const auto product = m_StoreController->FindProduct(productId);
    if (!product || !product->forSale) {
        Log::Debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return Answer("Consumable Fail Not purchasing product Callback!!!!!!!!!!", false);
    }
    Log::Debug(QString("Purchasing product asychronously: '%1'").arg(product->id));
    m_StoreController->StartPurchase(*product);
}

PurchaseOutcome IAPManager::ProcessPurchase(const Product& product) {
    // Taking the key out means one request matches one delivery; a repeat of the same product then
    // counts as unrequested.
    const QString wanted = std::exchange(currentProductKey, {});
    if (product.id == wanted) {
        Log::Debug(QString("ProcessPurchase: PASS. Product: '%1'").arg(product.id));
        Log::Debug(wanted + "{==}StoreSpecificId:" + product.storeSpecificId);
        Log::Debug("Receipt::" + product.receipt);
    } else {
        Log::Debug(QString("ProcessPurchase: FAIL. Unrecognized product: '%1'").arg(product.id));
    }

    // The callback saves its receipt in the single slot, so it gets one only while that slot is
    // free.
    const bool handedOver = product.id == wanted && consumableCallback && !UnansweredPurchase();
    // The callback redeems before it returns, so the purchase is already saved when kComplete lets
    // the store forget it.
    Answer("Consumable Callback!!!!!!!!!!", handedOver, handedOver ? product.receipt : QString());
    if (handedOver) return PurchaseOutcome::kComplete;

    // The store may deliver an unfinished purchase again, so the receipt decides whether it is
    // already parked.
    if (std::ranges::count(pending_, product.receipt, &Product::receipt) == 0) pending_.push_back(product);
    return PurchaseOutcome::kPending;
}

void IAPManager::OnPurchaseFailed(const Product& product, const QString& reason) {
    const QString wanted = std::exchange(currentProductKey, {});
    if (product.storeSpecificId == wanted) Answer("Consumable Callback FALL!!!!!!!!!!", false);
    Log::Debug(wanted + QString("{==}OnPurchaseFailed: FAIL. Product: '%1', PurchaseFailureReason: %2")
                            .arg(product.storeSpecificId, reason));
}

void IAPManager::Answer(const QString& logLine, bool success, const QString& receipt) {
    if (!consumableCallback) return;
    Log::Debug(logLine);
    // The callback is emptied before it runs, so it is called once and may itself start another
    // purchase.
    std::exchange(consumableCallback, {})(success, receipt);
}

void IAPManager::Redeem(const QString& planId, const QString& receipt) {
    // Saved before it is sent, so that a lost connection or a closed game does not lose the
    // receipt.
    PlayerConfig::SaveIAPData({planId, receipt});
    GameController::Instance->SendBuyPlane(planId, receipt);
}

void IAPManager::RedeemNextPending() {
    // A product without a known plan is passed over, not waited for, so it does not hold up those
    // behind it.
    const auto next =
        std::ranges::find_if(pending_, [this](const Product& product) { return planByProduct_.contains(product.id); });
    if (next == pending_.end() || !PhotonManager::IsConnected() || !PlayerConfig::GetPlayerData()) return;

    // The server pays a receipt once, so the one that is in the way may safely be sent again.
    if (const auto earlier = UnansweredPurchase()) return Redeem(earlier->PlanId, earlier->ReceptDetail);

    // The order matters: save and send, then let the store forget, then erase, because next points
    // into pending_. With A and B parked, one round redeems A; later rounds resend A until its
    // saved record is cleared, and then B follows.
    Redeem(planByProduct_[next->id], next->receipt);
    m_StoreController->FinishPurchase(*next);
    pending_.erase(next);
}
