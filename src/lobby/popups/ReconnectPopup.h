#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

class ReconnectPopup : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, Dots)
    SCENE_REF(Label, Message)

    // Says why, each time: a connection that the server ended as its host closed is not merely lost.
    void Show();
    void Hide() { SetActive(false); }

protected:
    void OnEnable() override;
};
