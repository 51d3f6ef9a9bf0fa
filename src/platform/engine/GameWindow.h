#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/engine/Clock.h"

// The window, with the canvas scaled to fit it. It stands in for a handset: minimising is a pause, Esc the back key.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    // Taps of one gesture follow each other within this time, of the game's clock, and this far apart, in units.
    static constexpr double kGestureSeconds = 0.3;
    static constexpr double kGestureReach = 60;

    explicit GameWindow(const Clock& clock);

    QQuickItem* Canvas() const { return canvas_; }
    double PixelsPerUnit() const { return canvas_->scale() * effectiveDevicePixelRatio(); }

    // Something that covered the screen has gone. The rest of the gesture that took it away, the second and third tap
    // of a quick double or triple tap at about the same place, reaches nothing, unless something new covers the screen.
    void HoldTheGesture() { holding_ = true; }
    void ReleaseTheGesture() { holding_ = false; }

signals:
    void pixelsPerUnitChanged();
    void backPressed();
    void pausedChanged(bool paused);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitCanvas();
    bool Swallows(QEvent& event);
    bool ContinuesGesture(QPointF at) const;
    double Seconds() const { return static_cast<double>(clock_.Frame()) * Clock::kFrameSeconds; }

    const Clock& clock_;
    QQuickItem* canvas_;

    bool holding_ = false;
    // A press that was held back, until it is released.
    bool swallowing_ = false;
    double lastTouchSeconds_ = -1e9;
    QPointF lastTouchAt_;
};
