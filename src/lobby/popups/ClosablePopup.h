#pragma once

#include "lobby/popups/HubPopup.h"
#include "platform/ui/Button.h"

// A popup with a close button in its corner.
class ClosablePopup : public HubPopup {
    Q_OBJECT

public:
    SCENE_REF(Button, btnClose)

protected:
    void OnStart() override { btnClose->OnClick.Add(this, &ClosablePopup::Close); }
};
