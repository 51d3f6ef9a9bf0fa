#pragma once

#include "server/login/ProgressLoader.h"

// The busy overlay of the login screen, the lobby and the table. BusyOverlay.qml is its view.
class LoginOverlay : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(ProgressLoader, ProgressLoader)

    void ShowProgres();
    void ShowProgress(const QString& message);
    void HideProgress();

protected:
    void OnStart() override;
};
