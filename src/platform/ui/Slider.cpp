/*
 * Turns presses and drags into a value within the range, and reports each change of it through
 * SetValue.
 */
#include "platform/ui/Slider.h"

REGISTER_QML_TYPE(Slider, "SliderBase")

Slider::Slider() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
}

void Slider::SetMinimum(double minimum) {
    minimum_ = minimum;
    SetValue(value_);
}

void Slider::SetMaximum(double maximum) {
    maximum_ = maximum;
    SetValue(value_);
}

void Slider::SetValue(double value) {
    // The minimum is applied last, so it wins if the two limits cross.
    value = std::max(minimum_, std::min(wholeNumbers_ ? std::round(value) : value, maximum_));
    const bool moved = std::exchange(value_, value) != value;
    // Raised even if the value stays, since a new limit alone alters the fraction.
    emit changed();
    if (moved) OnValueChanged(value);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    const double inset = Handle->width() / 2;
    // The handle's centre travels between the insets: at width 220 with a handle of 20, x = 60 is
    // a quarter of the way. SetValue limits positions beyond the ends.
    SetValue(Lerp(minimum_, maximum_, (event->position().x() - inset) / (width() - 2 * inset)));
}

void Slider::mouseReleaseEvent(QMouseEvent*) {
    OnReleased();
    emit released();
}
