/*
 * Signals a colour only when it differs, and limits alpha to 0 to 1, so 1.5 becomes 1.
 */
#include "platform/ui/Graphic.h"

REGISTER_COMPONENT(Graphic)

void Graphic::SetColor(QColor color) {
    if (std::exchange(color_, color) != color) emit colorChanged();
}

void Graphic::SetAlpha(double alpha) {
    QColor color = color_;
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    SetColor(color);
}
