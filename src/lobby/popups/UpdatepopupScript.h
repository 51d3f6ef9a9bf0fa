#pragma once

#include "lobby/popups/NoticePopup.h"

// Sends the player to the store for a newer version, and cannot be dismissed.
class UpdatepopupScript : public NoticePopup {
    Q_OBJECT

protected:
    void OnOk() override;
};
