#pragma once

#include <QElapsedTimer>
#include <QTimer>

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
    void OnFrame() override { frameEnd_.start(); }

private:
    void TimeFrame();
    Routine KeepUpdating();

    // A slow game catches up with several steps in a row. They are one frame on screen, which ends in the event loop.
    QTimer frameEnd_;
    QElapsedTimer sinceLastFrame_;
    double lastFrameSeconds_ = 0;
};
