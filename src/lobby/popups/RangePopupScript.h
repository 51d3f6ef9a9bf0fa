#pragma once

#include "lobby/popups/ClosablePopup.h"

// The frame around the grid of coin ranges.
class RangePopupScript : public ClosablePopup {
    Q_OBJECT

public:
    void ShowSettingPopup() { SetActive(true); }
    void HideBuyPopup() { Close(); }
};
