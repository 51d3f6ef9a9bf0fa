/*
 * Holds the look of the plate as properties that all notify through lookChanged, which the base
 * class answers with a repaint.
 */
#pragma once

#include "platform/ui/PaintedGraphic.h"

// A rounded plate with an edge, shaded from top to bottom.
class Panel : public PaintedGraphic {
    Q_OBJECT
    Q_PROPERTY(QColor topColor MEMBER topColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor_ NOTIFY lookChanged)
    Q_PROPERTY(QColor edge MEMBER edge_ NOTIFY lookChanged)
    Q_PROPERTY(double edgeWidth MEMBER edgeWidth_ NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)

protected:
    QImage Paint(QSize pixels) override;

private:
    QColor topColor_;
    QColor bottomColor_;
    QColor edge_;
    // In item units, like the radius; at 0 no edge is drawn.
    double edgeWidth_ = 0;
    double radius_ = 0;
};
