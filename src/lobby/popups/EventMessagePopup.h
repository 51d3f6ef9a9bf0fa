#pragma once

#include "lobby/popups/NoticePopup.h"

// A message at the table. It has no hub: its parent is its backdrop.
class EventMessagePopup : public NoticePopup {
    Q_OBJECT

public:
    void Show(const QString& message);

protected:
    void OnOk() override;
};
