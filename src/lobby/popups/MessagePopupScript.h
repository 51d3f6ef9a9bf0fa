#pragma once

#include "lobby/popups/NoticePopup.h"

// At a table its OK also gives up the seat.
class MessagePopupScript : public NoticePopup {
    Q_OBJECT

protected:
    void OnOk() override;
};
