#pragma once

#include <QMap>

#include "platform/engine/SceneComponent.h"
#include "platform/services/PurchaseService.h"

// Buys from the purchase service, and sees to it that whatever was paid for reaches the server.
//
// A paid purchase is always in one of two durable places: pending in the store, or saved on the device until the server
// has answered. The device keeps one at a time, so any other stays pending until it is its turn.
class IAPManager : public SceneComponent, public IPurchaseListener {
    Q_OBJECT

public:
    using PurchaseCallback = std::function<void(bool success, const QString& receipt)>;

    static inline Ref<IAPManager> Instance;
    static inline Ref<IStoreFront> m_StoreController;
    static inline Ref<IStoreExtras> m_StoreExtensionProvider;

    QString currentProductKey;
    PurchaseCallback consumableCallback;
    std::function<void(bool)> initializeCallback;

    static bool IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }
    void InitializePurchasing(const QStringList& productIds, std::function<void(bool)> callback);

    // Does nothing until the service is initialised. A callback that gets a receipt must Redeem it before it returns.
    void BuyConsumable(PurchaseCallback callback, const QString& productKey);
    void BuyProductID(const QString& productId);

    // Saves the purchase, then sends it.
    static void Redeem(const QString& planId, const QString& receipt);
    // Lets a purchase that no row waits for be sent all the same.
    void LearnPlan(const QString& productId, const QString& planId) { planByProduct_[productId] = planId; }

    void OnInitialized(Ref<IStoreFront> controller, Ref<IStoreExtras> extensions) override;
    void OnInitializeFailed(const QString& reason) override;
    PurchaseOutcome ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, const QString& reason) override;

protected:
    void OnCreate() override { KeepFirstInstance(Instance); }
    void OnStart() override;

private:
    void Answer(const QString& logLine, bool success, const QString& receipt = {});
    void RedeemNextPending();

    QMap<QString, QString> planByProduct_;
    std::vector<Product> pending_;
};
