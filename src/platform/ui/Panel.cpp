/*
 * Paints the plate in the item's own units, on a painter scaled to the pixel size asked for, so
 * that radius and edge width keep their proportions at any resolution.
 */
#include "platform/ui/Panel.h"

#include <QPainter>

REGISTER_QML_TYPE(Panel, "PanelBase")

QImage Panel::Paint(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QLinearGradient shade(0, 0, 0, height());
    shade.setStops({{0, topColor_}, {1, bottomColor_}});
    // The pen straddles its path, so the path moves in by half the edge: with an edge of 4 and a
    // radius of 10, the path has a radius of 8 and the outline 10.
    const double inset = edgeWidth_ / 2;
    const double radius = std::max(std::min({radius_, width() / 2, height() / 2}) - inset, 0.0);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.setBrush(shade);
    painter.setPen(edgeWidth_ > 0 ? QPen(edge_, edgeWidth_) : QPen(Qt::NoPen));
    painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
    return image;
}
