/*
 * Logs which plan cell was clicked and opens the same VIP address for each.
 */
#include "account/store/InAppPlanList.h"

#include "foundation/records/Urls.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"

REGISTER_COMPONENT(InAppPlanList)

void InAppPlanList::OnClickedButton(int position) {
    LogClick(position);
    Service<Device>().OpenUrl(Urls::VIP_PLAN_URL);
}
