#include "platform/engine/GameWindow.h"

#include <QLineF>
#include <QMouseEvent>

#include "platform/engine/Geometry.h"

namespace {

constexpr QSize kDefaultSize{1280, 720};
constexpr QSize kMinimumSize{640, 360};
constexpr QColor kLetterbox{14, 3, 10};

}  // namespace

GameWindow::GameWindow(const Clock& clock) : clock_(clock), canvas_(new QQuickItem(contentItem())) {
    canvas_->setSize(kCanvasSize);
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
    if (!event->isAutoRepeat()) emit backPressed();
}

bool GameWindow::event(QEvent* event) {
    if (Swallows(*event)) return true;
    return QQuickWindow::event(event);
}

// Timed in frames of the game's clock, which a stepped test moves as real play does. Its scaled time stands still
// while a sign-in covers the game, and would hold every tap after it.
bool GameWindow::Swallows(QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: {
            const QPointF at = static_cast<QPointerEvent&>(event).point(0).position();
            const bool held = holding_ && ContinuesGesture(at);
            holding_ = held;
            swallowing_ = held;
            lastTouchSeconds_ = Seconds();
            lastTouchAt_ = at;
            return held;
        }
        // Follows a press, and goes where that went.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            return swallowing_;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            lastTouchSeconds_ = Seconds();
            return std::exchange(swallowing_, false);
        default:
            return false;
    }
}

bool GameWindow::ContinuesGesture(QPointF at) const {
    const double units = QLineF(at, lastTouchAt_).length() / canvas_->scale();
    return Seconds() - lastTouchSeconds_ <= kGestureSeconds + Clock::kTolerance && units <= kGestureReach;
}
