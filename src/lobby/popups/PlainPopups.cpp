// The popups whose whole behaviour is in their headers.
#include "lobby/popups/AboutUsPopup.h"
#include "lobby/popups/BotNotAvailablePopupScript.h"
#include "lobby/popups/CoinBigPopupScript.h"
#include "lobby/popups/ComingSoonScript.h"
#include "lobby/popups/RangeItemScript.h"
#include "lobby/popups/RangePopupScript.h"
#include "lobby/popups/RateusPopup.h"
#include "lobby/popups/SupportPopup.h"

// These classes have no source file of their own, so each is registered here, once. In a header
// the line would be repeated by every file that includes it. A new popup needs its include too.
REGISTER_COMPONENT(AboutUsPopup)
REGISTER_COMPONENT(BotNotAvailablePopupScript)
REGISTER_COMPONENT(CoinBigPopupScript)
REGISTER_COMPONENT(ComingSoonScript)
REGISTER_COMPONENT(RangeItemScript)
REGISTER_COMPONENT(RangePopupScript)
REGISTER_COMPONENT(RateusPopup)
REGISTER_COMPONENT(SupportPopup)
