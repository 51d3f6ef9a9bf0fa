/*
 * Opens by activating itself; hiding goes through Close, so the hub follows.
 */
#pragma once

#include "lobby/popups/ClosablePopup.h"

class AboutUsPopup : public ClosablePopup {
    Q_OBJECT

public:
    void ShowAboutUsPopup() { SetActive(true); }
    void HideAboutUsPopup() { Close(); }
};
