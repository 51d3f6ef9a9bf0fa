#pragma once

#include "lobby/popups/NoticePopup.h"

// A table that is not open yet.
class ComingSoonScript : public NoticePopup {
    Q_OBJECT
};
