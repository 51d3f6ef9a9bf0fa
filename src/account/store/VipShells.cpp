/*
 * Registers the two popups whose code is all in headers.
 */
#include "account/store/VipBuyScript.h"
#include "account/store/VipPopUpScript.h"

REGISTER_COMPONENT(VipBuyScript)
REGISTER_COMPONENT(VipPopUpScript)
