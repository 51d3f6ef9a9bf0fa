#pragma once

#include "lobby/popups/NoticePopup.h"

// Nobody is free to play.
class BotNotAvailablePopupScript : public NoticePopup {
    Q_OBJECT
};
