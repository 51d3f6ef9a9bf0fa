#pragma once

#include "platform/engine/SceneComponent.h"

// Spins its object about the vertical axis, like a coin on a table.
class Rotate : public SceneComponent {
    Q_OBJECT

public:
    // In degrees, about that axis.
    double angle = 0;

protected:
    void OnStart() override { fullScale_ = Object()->LocalScale(); }
    void OnFrame() override;

private:
    Vec2 fullScale_;
};
