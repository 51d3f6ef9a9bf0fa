#pragma once

#include "account/lists/WaitingPopup.h"
#include "foundation/records/StoreRecords.h"

// The store: a row for each of the server's plans. Whoever opens it asks for the plans.
class BuyPopup : public WaitingPopup {
    Q_OBJECT

public:
    SCENE_REF(QQmlComponent, RowTemplate)
    SCENE_REF(SceneObject, itemTrans)

    void DataGet(const Notification& planList) override;

private:
    void AddRow(const JsonUtils::GetBuyPlan& plan, const QString& clickLine, const QString& boughtLine);
};
