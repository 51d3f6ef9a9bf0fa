#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/services/PurchaseService.h"

// Stands in for the handset's store: it sells whatever it is asked for, in a dialog that says that nothing is charged.
// Like a real one it keeps each receipt, in a file, until the game has finished with it.
class TestStore : public QObject, public PurchaseService, public IStoreFront, public IStoreExtras {
public:
    explicit TestStore(QString receiptsFile);

    void Initialize(Ref<IPurchaseListener> listener, const QStringList& consumableIds) override;

    std::optional<Product> FindProduct(const QString& id) const override;
    void StartPurchase(const Product& product) override;
    void FinishPurchase(const Product& product) override;

private:
    void Sell(const Product& product);
    void Refuse(const Product& product, const QString& reason);
    void Deliver(const QString& receipt);
    bool Keep(const QStringList& receipts);

    QString receiptsFile_;
    QStringList unfinished_;
    QStringList productIds_;
    Ref<IPurchaseListener> listener_;
    Ref<SceneObject> dialog_;
};
