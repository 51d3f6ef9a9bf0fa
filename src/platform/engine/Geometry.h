#pragma once

#include <QPointF>
#include <QSizeF>
#include <algorithm>
#include <cmath>

// Positions are in canvas units, from the parent's centre (local) or the canvas's centre (world), with y up.
using Vec2 = QPointF;

inline constexpr QSizeF kCanvasSize{1920, 1080};

inline double Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The fraction is clamped to 0..1.
template <class T>
T Lerp(T from, T to, double fraction) {
    return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, double maxStep) {
    const double distance = Distance(from, to);
    return distance <= maxStep ? to : Lerp(from, to, maxStep / distance);
}
