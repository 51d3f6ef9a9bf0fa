#pragma once

#include "lobby/popups/NoticePopup.h"

// The player's coins are close to the most that an account can hold.
class CoinBigPopupScript : public NoticePopup {
    Q_OBJECT
};
