#pragma once

#include "account/lists/CellList.h"

// The shell of a plan list, which builds no cells. No scene places it.
class InAppPlanList : public CellList {
    Q_OBJECT

public:
    static inline const QString IAPPlanList = "IAPPlanList";

    void Generatelist(const Notification&) {}
    static void OnClickedButton(int position);

protected:
    void OnEnable() override { Observe(IAPPlanList, &InAppPlanList::Generatelist); }
};
