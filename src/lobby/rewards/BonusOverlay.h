#pragma once

#include "server/login/ProgressLoader.h"

// The spinner on the bonus button while the player's data is on its way.
class BonusOverlay : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(ProgressLoader, ProgressLoader)

    void ShowProgres();
    void ShowProgress(const QString& message);
    void HideProgress();
};
