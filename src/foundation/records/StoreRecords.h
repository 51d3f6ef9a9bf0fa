/*
 * Describes plans on sale, purchases, withdrawals and ranges as records for JSON. GetBuyPlan is
 * the common base of NormalPlan and VipPlan, which add a PlanType, and PlansData carries a list of
 * each. Prices, coins and ranges are text throughout and need parsing before arithmetic.
 */
#pragma once

#include "platform/json/Json.h"

namespace JsonUtils {

// One plan of the store; StoreKey is its in-app product id.
struct GetBuyPlan {
    QString PlanId;
    QString PlanName;
    QString PurType;
    QString Coins;
    QString Hammer;
    QString PlanPrice;
    QString Extra;
    QString Method;
    QString TotalCoins;
    QString TotalHammer;
    QString StoreKey;
    bool IsActive = false;
    QString CreateDate;
    JSON_RECORD(GetBuyPlan, PlanId, PlanName, PurType, Coins, Hammer, PlanPrice, Extra, Method, TotalCoins, TotalHammer,
                StoreKey, IsActive, CreateDate)
};

struct NormalPlan : GetBuyPlan {
    QString PlanType;
    // The derived form of the macro takes the base as its second argument and then lists just the
    // member added here.
    JSON_DERIVED_RECORD(NormalPlan, GetBuyPlan, PlanType)
};

struct VipPlan : GetBuyPlan {
    QString PlanType;
    JSON_DERIVED_RECORD(VipPlan, GetBuyPlan, PlanType)
};

struct PlansData {
    // The qualifier is needed because the member bears its type's name; unqualified, the name
    // would change its meaning within the struct.
    std::vector<JsonUtils::NormalPlan> NormalPlan;
    std::vector<JsonUtils::VipPlan> VipPlan;
    JSON_RECORD(PlansData, NormalPlan, VipPlan)
};

struct VipClubPlanPojo {
    QString Time;
    QString Amt;
    JSON_RECORD(VipClubPlanPojo, Time, Amt)
};

struct VipClubPojo {
    QString PlanName;
    QString CoinLimit;
    QString ContactNo;
    std::vector<VipClubPlanPojo> PlanDetail;
    JSON_RECORD(VipClubPojo, PlanName, CoinLimit, ContactNo, PlanDetail)
};

struct PlanPurchagePojo {
    // Elements are plain GetBuyPlan here, without PlanType, and VipPlan holds VipClubPojo, so
    // these lists cannot stand in for those of PlansData.
    std::vector<GetBuyPlan> NormalPlan;
    std::vector<VipClubPojo> VipPlan;
    JSON_RECORD(PlanPurchagePojo, NormalPlan, VipPlan)
};

// A purchase that awaits verification.
struct IAPDataPojo {
    QString PlanId;
    QString ReceptDetail;
    JSON_RECORD(IAPDataPojo, PlanId, ReceptDetail)
};

struct IAPPojo {
    // The same envelope that JsonHelper uses, so the name Items must stay.
    std::vector<IAPDataPojo> Items;
    JSON_RECORD(IAPPojo, Items)
};

struct WithdrawPojo {
    QString UserId;
    QString Coins;
    QString Msg;
    QString Method;
    JSON_RECORD(WithdrawPojo, UserId, Coins, Msg, Method)
};

struct RangePojo {
    QString StagePlanId;
    QString StageName;
    // Parse both bounds before testing a number against them.
    QString MinimumRange;
    QString MaximumRange;
    QString Extra;
    QString CoinTransfer;
    QString Method;
    JSON_RECORD(RangePojo, StagePlanId, StageName, MinimumRange, MaximumRange, Extra, CoinTransfer, Method)
};

}  // namespace JsonUtils
