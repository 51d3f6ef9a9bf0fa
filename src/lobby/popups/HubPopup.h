#pragma once

#include "platform/engine/SceneComponent.h"

// A popup that lives in a hub, the lobby's or the table's.
class HubPopup : public SceneComponent {
    Q_OBJECT

public:
    static inline const QString kHideHub = "HideMainOverlay";

protected:
    // Takes the hub and its backdrop away too.
    void Close() {
        SetActive(false);
        Post(kHideHub);
    }
};
