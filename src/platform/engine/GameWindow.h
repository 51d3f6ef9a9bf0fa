#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// The window, with the canvas scaled to fit it. It stands in for a handset: minimising is a pause, Esc the back key.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    GameWindow();

    QQuickItem* Canvas() const { return canvas_; }
    double PixelsPerUnit() const { return canvas_->scale() * effectiveDevicePixelRatio(); }

signals:
    void pixelsPerUnitChanged();
    void backPressed();
    void pausedChanged(bool paused);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitCanvas();

    QQuickItem* canvas_;
};
