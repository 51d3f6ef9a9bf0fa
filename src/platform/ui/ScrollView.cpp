/*
 * Translates between the content offset of the flickable and a position from 0 to 1, where the
 * travel is the content's size beyond the view, or 0 if it fits.
 */
#include "platform/ui/ScrollView.h"

REGISTER_QML_TYPE(ScrollView, "ScrollViewBase")

double ScrollView::HorizontalTravel() const {
    return std::max(flickable->property("contentWidth").toDouble() - width(), 0.0);
}

double ScrollView::VerticalTravel() const {
    return std::max(flickable->property("contentHeight").toDouble() - height(), 0.0);
}

double ScrollView::HorizontalPosition() const {
    return HorizontalTravel() > 0 ? flickable->property("contentX").toDouble() / HorizontalTravel() : 0;
}

void ScrollView::SetHorizontalPosition(double position) {
    flickable->setProperty("contentX", position * HorizontalTravel());
}

double ScrollView::VerticalPosition() const {
    // Content 300 high in a view of 100 travels 200, so an offset of 50 reads 0.75. Content that
    // fits counts as at the top.
    return VerticalTravel() > 0 ? 1 - flickable->property("contentY").toDouble() / VerticalTravel() : 1;
}

void ScrollView::SetVerticalPosition(double position) {
    flickable->setProperty("contentY", (1 - position) * VerticalTravel());
}
