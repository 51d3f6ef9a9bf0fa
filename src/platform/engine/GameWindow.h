#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

// The window, with the canvas scaled to fit it. It stands in for a handset: minimising is a pause, Esc the back key.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    // Where and when a tap began, by the input event's own clock.
    struct Press {
        quint64 timestamp = 0;
        QPointF position;
    };

    GameWindow();

    QQuickItem* Canvas() const { return canvas_; }
    double PixelsPerUnit() const { return canvas_->scale() * effectiveDevicePixelRatio(); }

    // While the window hands out a press or a release, the press that began that tap; otherwise none.
    std::optional<Press> TapBeingDelivered() const { return delivering_ ? std::optional(lastPress_) : std::nullopt; }

signals:
    void pixelsPerUnitChanged();
    void backPressed();
    void pausedChanged(bool paused);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitCanvas();

    QQuickItem* canvas_;
    Press lastPress_;
    bool delivering_ = false;
};
