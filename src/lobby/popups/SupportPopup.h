/*
 * Opens by activating itself; hiding goes through Close, so the hub follows.
 */
#pragma once

#include "lobby/popups/ClosablePopup.h"

class SupportPopup : public ClosablePopup {
    Q_OBJECT

public:
    void ShowSupportPopup() { SetActive(true); }
    void HideSupportPopup() { Close(); }
};
