#pragma once

#include "account/lists/WaitingPopup.h"

// The VIP popup. What it says is up to the scene.
class VipPopUpScript : public WaitingPopup {
    Q_OBJECT
};
