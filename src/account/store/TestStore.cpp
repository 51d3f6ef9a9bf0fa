/*
 * Imitates a store whose purchases survive a restart. A confirmed dialog creates a receipt, which
 * is written to a file, then delivered, and removed once the listener completes it. Receipts still
 * in the file are delivered again at the next Initialize. unfinished_ mirrors the file, and Keep
 * is what changes both.
 */
#include "account/store/TestStore.h"

#include <QUuid>

#include "account/store/TestStoreDialog.h"
#include "platform/services/PrivateFiles.h"
#include "platform/services/ServicePoint.h"

REGISTER_COMPONENT(TestStoreDialog)

namespace {

// "test-store:PRODUCT:TRANSACTION"
QString NewReceipt(const QString& productId) {
    return QString("test-store:%1:%2").arg(productId, QUuid::createUuid().toString(QUuid::Id128));
}

Product ProductOf(const QString& receipt) {
    // Takes everything between the first and the last colon, so "test-store:gold:pack:1f" gives
    // "gold:pack" even though the id contains a colon.
    const QString id = receipt.section(':', 1, -2);
    return {.id = id, .storeSpecificId = id, .forSale = true, .receipt = receipt};
}

}  // namespace

TestStore::TestStore(QString receiptsFile)
    : receiptsFile_(std::move(receiptsFile)),
      unfinished_(QString::fromUtf8(ReadWholeFile(receiptsFile_)).split('\n', Qt::SkipEmptyParts)) {}

void TestStore::Initialize(Ref<IPurchaseListener> listener, const QStringList& consumableIds) {
    listener_ = listener;
    productIds_ = consumableIds;
    AtServicePoint([this] { listener_->OnInitialized(this, this); });
    for (const QString& receipt : unfinished_) Deliver(receipt);
}

std::optional<Product> TestStore::FindProduct(const QString& id) const {
    // Only the ids given to Initialize are for sale.
    if (!productIds_.contains(id)) return std::nullopt;
    return Product{.id = id, .storeSpecificId = id, .forSale = true};
}

void TestStore::StartPurchase(const Product& product) {
    if (dialog_) return Refuse(product, "Another purchase is under way");

    dialog_ = Engine::Get().LongLivedLayer().Instantiate("test_store");
    const auto dialog = dialog_->GetComponent<TestStoreDialog>();
    dialog->ProductName->SetText(product.id.toUpper().replace('_', ' '));
    dialog->OnClosed.Add(this, [this, product](bool confirmed) {
        // Cleared before the answer, or the next purchase would be refused as still under way.
        dialog_ = nullptr;
        confirmed ? Sell(product) : Refuse(product, "Cancelled");
    });
}

void TestStore::FinishPurchase(const Product& product) {
    QStringList rest = unfinished_;
    // A receipt that is not in the list changes nothing, so the file is not rewritten.
    if (rest.removeAll(product.receipt) > 0) Keep(rest);
}

void TestStore::Sell(const Product& product) {
    const QString receipt = NewReceipt(product.id);
    // The receipt is delivered only once it is on disk; if the write fails, the purchase is
    // refused instead.
    Keep(unfinished_ + QStringList{receipt}) ? Deliver(receipt) : Refuse(product, "The receipt could not be kept");
}

void TestStore::Refuse(const Product& product, const QString& reason) {
    AtServicePoint([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
}

void TestStore::Deliver(const QString& receipt) {
    AtServicePoint([this, product = ProductOf(receipt)] {
        // On any other outcome the receipt stays in the file until the listener calls
        // FinishPurchase itself.
        if (listener_->ProcessPurchase(product) == PurchaseOutcome::kComplete) FinishPurchase(product);
    });
}

bool TestStore::Keep(const QStringList& receipts) {
    // The list in memory changes only after the write succeeds, so a failed write leaves it as it
    // was.
    if (!WritePrivateFile(receiptsFile_, receipts.join('\n').toUtf8())) return false;
    unfinished_ = receipts;
    return true;
}
