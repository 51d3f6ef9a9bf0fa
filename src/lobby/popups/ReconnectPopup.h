#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

class ReconnectPopup : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, Dots)

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    void OnEnable() override;
};
