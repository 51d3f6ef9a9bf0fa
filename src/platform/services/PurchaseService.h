#pragma once

#include <QStringList>
#include <optional>

#include "platform/engine/Ref.h"

struct Product {
    QString id;
    QString storeSpecificId;
    bool forSale = false;
    QString receipt;  // Only in the report of a purchase.
};

// The store consumes a complete purchase. It reports a pending one again at every start, until it is finished.
enum class PurchaseOutcome { kComplete, kPending };

class IStoreFront {
public:
    virtual ~IStoreFront() = default;

    virtual std::optional<Product> FindProduct(const QString& id) const = 0;
    virtual void StartPurchase(const Product& product) = 0;
    virtual void FinishPurchase(const Product& product) = 0;
};

// What only one store offers. The game asks for none of it.
class IStoreExtras {
public:
    virtual ~IStoreExtras() = default;
};

// Called at the frame's service point.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;

    virtual void OnInitialized(Ref<IStoreFront> controller, Ref<IStoreExtras> extensions) = 0;
    virtual void OnInitializeFailed(const QString& reason) = 0;
    virtual PurchaseOutcome ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const QString& reason) = 0;
};

// The in-app purchase service.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void Initialize(Ref<IPurchaseListener> listener, const QStringList& consumableIds) = 0;
};
