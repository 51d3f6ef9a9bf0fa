#pragma once

#include "platform/engine/SceneComponent.h"

// The rays that turn behind a winner.
class WinnerWheal : public SceneComponent {
    Q_OBJECT

public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    void OnFrame() override;
};
