/*
 * Switches the overlay and its loader together, raising the overlay first, with or without a
 * message.
 */
#include "lobby/rewards/BonusOverlay.h"

REGISTER_COMPONENT(BonusOverlay)

void BonusOverlay::ShowProgres() {
    SetActive(true);
    ProgressLoader->Show();
}

void BonusOverlay::ShowProgress(const QString& message) {
    SetActive(true);
    ProgressLoader->Show(message);
}

void BonusOverlay::HideProgress() {
    SetActive(false);
    ProgressLoader->Hide();
}
