#pragma once

#include <QStringList>
#include <optional>

#include "platform/engine/Ref.h"

struct Product {
    QString id;
    QString storeSpecificId;
    bool availableToPurchase = false;
    QString receipt;  // Only in the report of a purchase.
};

// The store consumes a complete purchase. It reports a pending one again at every start, until that is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::optional<Product> FindProduct(const QString& id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// What only one store offers. The game asks for none of it.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

// Called at the frame's service point.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(Ref<IStoreController> controller, Ref<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(const QString& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const QString& reason) = 0;
};

// The in-app purchase service.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void Initialize(Ref<IStoreListener> listener, const QStringList& consumableIds) = 0;
};
