#pragma once

#include <QElapsedTimer>

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// Shows the frame rate. Game time always advances by a sixtieth, so this times the frames by the wall clock.
class FPSCounter : public SceneComponent {
    Q_OBJECT

public:
    static inline Ref<FPSCounter> instance;

    SCENE_REF(Label, Counter)

    void UpdateFrameRate();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine KeepUpdating();

    QElapsedTimer sinceLastFrame_;
    double lastFrameSeconds_ = 0;
};
