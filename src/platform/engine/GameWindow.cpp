/*
 * Keeps a canvas of fixed size scaled and centred in the window, and turns keys and window states
 * into signals. FitCanvas runs once in the constructor and again whenever the width, height or
 * screen changes. event() notes each press and marks the span of its delivery, so that code called
 * from within can ask TapBeingDelivered where the tap began.
 */
#include "platform/engine/GameWindow.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include "platform/engine/Geometry.h"

namespace {

constexpr QSize kDefaultSize{1280, 720};
constexpr QSize kMinimumSize{640, 360};
constexpr QColor kLetterbox{14, 3, 10};

}  // namespace

GameWindow::GameWindow() : canvas_(new QQuickItem(contentItem())) {
    canvas_->setSize(kCanvasSize);
    // FitCanvas sets the top left corner, so scaling must leave that corner in place.
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    setColor(kLetterbox);
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    FitCanvas();

    connect(this, &QWindow::widthChanged, this, &GameWindow::FitCanvas);
    connect(this, &QWindow::heightChanged, this, &GameWindow::FitCanvas);
    connect(this, &QWindow::screenChanged, this, &GameWindow::FitCanvas);
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { emit pausedChanged(state == Qt::WindowMinimized); });
}

void GameWindow::FitCanvas() {
    // A window of 1280 by 960 gives a fitted size of 1280 by 720, a scale of 2/3 and a corner at
    // (0, 120).
    const QSizeF fitted = kCanvasSize.scaled(size(), Qt::KeepAspectRatio);
    const QPoint corner = QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2).toPoint();
    canvas_->setScale(fitted.width() / kCanvasSize.width());
    canvas_->setPosition(corner);
    // Panels that slide in wait outside the canvas, where the letterbox would show them.
    canvas_->setClip(!corner.isNull());
    emit pixelsPerUnitChanged();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) return QQuickWindow::keyPressEvent(event);
    // A key held down repeats its press; only the first one counts.
    if (!event->isAutoRepeat()) emit backPressed();
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: {
            const auto& press = static_cast<QPointerEvent&>(*event);
            lastPress_ = {.timestamp = press.timestamp(), .position = press.points().first().scenePosition()};
            [[fallthrough]];
        }
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd: {
            // Restores the earlier value on every way out, so a nested delivery does not end the
            // outer one.
            const QScopedValueRollback delivering(delivering_, true);
            return QQuickWindow::event(event);
        }
        default:
            return QQuickWindow::event(event);
    }
}
