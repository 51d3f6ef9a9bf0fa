#pragma once

#include "account/lists/CellList.h"

// A grid of VIP plans. No scene places it.
class VipListScript : public CellList {
    Q_OBJECT

public:
    // With a std::vector<GetBuyPlan>.
    static inline const QString GetBuyList = "GetBuyList";

    void Generatelist(const Notification& plans);

protected:
    void OnEnable() override { Observe(GetBuyList, &VipListScript::Generatelist); }
};
