/*
 * Renders the picture in two steps: Prepare starts a rendering at the size needed, and Paint
 * collects it and cuts it to the circle, the filled part or both. The setters raise lookChanged
 * only on a real change, which spares a repaint.
 */
#include "platform/ui/Sprite.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>

REGISTER_COMPONENT(Sprite)

namespace {

// The part of the image under the shape, in a new image of the given size with the same centre.
QImage Cut(const QImage& image, QSize size, const QPainterPath& shape) {
    QImage cut(size, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the image. One of 200 x 100 in a cut of 100 x 100 starts at -50, so 50 pixels are
    // lost on either side.
    painter.setBrushOrigin((size.width() - image.width()) / 2, (size.height() - image.height()) / 2);
    painter.fillPath(shape, image);
    return cut;
}

QPainterPath FilledPart(QRectF whole, Sprite::FillMode mode, double fill) {
    QPainterPath path;
    if (mode == Sprite::Horizontal) {
        path.addRect(0, 0, whole.width() * fill, whole.height());
    } else {
        path.moveTo(whole.center());
        // The ellipse is three times the item's size, so that the wedge reaches into the corners.
        // Angles run anticlockwise from the right: the wedge starts at 90, the top, and a fill of
        // 0.25 sweeps -90, to the right.
        path.arcTo(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()), 90, -360 * fill);
    }
    return path;
}

}  // namespace

void Sprite::SetPicture(const Picture& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    emit lookChanged();
}

void Sprite::SetSource(const QString& path) {
    SetPicture(path);
    if (!picture_ && !path.isEmpty()) qmlWarning(this) << "No picture " << path;
}

void Sprite::SetPart(const QRectF& part) {
    if (std::exchange(part_, part) != part) emit lookChanged();
}

void Sprite::SetFill(double fill) {
    fill = std::clamp(fill, 0.0, 1.0);
    if (std::exchange(fill_, fill) != fill) emit lookChanged();
}

QRectF Sprite::PaintedRect() const {
    if (!picture_) return {};
    if (stretch_ || round_) return boundingRect();
    QRectF fitted(QPointF(), QSizeF(Shown().NaturalSize()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

void Sprite::Prepare(QSize pixels) {
    // A round picture is rendered large enough to cover the item: 200 x 100 for 100 x 100 pixels
    // stays 200 x 100, and Paint cuts off the sides.
    prepared_ =
        Shown().StartRender(round_ ? Shown().NaturalSize().scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels);
}

QImage Sprite::Paint(QSize pixels) {
    // Each rendering is used once, so a paint without a fresh polish before it has to start its
    // own.
    if (!prepared_.valid()) Prepare(pixels);
    const QRectF whole(QPointF(), pixels);
    QImage image = std::exchange(prepared_, {}).get();
    if (round_) {
        QPainterPath circle;
        circle.addEllipse(whole);
        image = Cut(image, pixels, circle);
    }
    if (fill_ < 1) image = Cut(image, pixels, FilledPart(whole, fillMode_, fill_));
    return image;
}
