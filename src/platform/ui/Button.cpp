/*
 * Tracks the pressed and hovered state and turns a release inside the button into a click.
 */
#include "platform/ui/Button.h"

#include <QCursor>

REGISTER_QML_TYPE(Button, "ButtonBase")

Button::Button() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::PointingHandCursor);
    // A button that is hidden or shown again starts out neither pressed nor hovered.
    connect(this, &Button::visibleChanged, this, [this] { SetState(false, false); });
}

void Button::Click() {
    if (!isVisible() || !isEnabled()) return;
    OnClick();
    emit clicked();
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared first, so that click handlers find the button already up.
    SetState(false, hovered_);
    if (contains(event->position())) Click();
}

void Button::SetState(bool pressed, bool hovered) {
    if (pressed == pressed_ && hovered == hovered_) return;
    pressed_ = pressed;
    hovered_ = hovered;
    emit stateChanged();
}
