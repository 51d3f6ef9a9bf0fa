#pragma once

#include "lobby/popups/NoticePopup.h"

// Tells why the player is about to be logged out.
class BlockPopupScript : public NoticePopup {
    Q_OBJECT

public:
    QString appPath;

    void SetMessage(const QString& message, const QString& address);

protected:
    void OnOk() override;
};
