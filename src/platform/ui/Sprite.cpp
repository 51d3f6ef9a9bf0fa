#include "platform/ui/Sprite.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QSGImageNode>

#include "platform/engine/Engine.h"

REGISTER_COMPONENT(Sprite)

namespace {

void Tint(QImage& image, QColor color) {
    const QRgb tint = qPremultiply(color.rgba());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    }
}

// The part of the image under the shape, in a new image of the given size with the same centre.
QImage Cut(const QImage& image, QSize size, const QPainterPath& shape) {
    QImage cut(size, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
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
        path.arcTo(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()), 90, -360 * fill);
    }
    return path;
}

}  // namespace

Sprite::Sprite() {
    setFlag(ItemHasContents);
    connect(this, &Sprite::colorChanged, this, &Sprite::update);
    connect(this, &Sprite::fillChanged, this, &Sprite::update);
    // A hidden sprite holds no pixels.
    connect(this, &Sprite::visibleChanged, this, &Sprite::update);
    connect(this, &Sprite::lookChanged, this, &Sprite::update);
    connect(&Engine::Get().Window(), &GameWindow::pixelsPerUnitChanged, this, &Sprite::update);
}

void Sprite::SetPicture(const Picture& picture) {
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

void Sprite::SetSource(const QString& path) {
    SetPicture(path);
    if (!picture_ && !path.isEmpty()) qmlWarning(this) << "No picture " << path;
}

void Sprite::SetFill(double fill) {
    fill = std::clamp(fill, 0.0, 1.0);
    if (std::exchange(fill_, fill) != fill) emit fillChanged();
}

void Sprite::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QRectF Sprite::PaintedRect() const {
    if (stretch_ || round_) return boundingRect();
    QRectF fitted(QPointF(), QSizeF(picture_.NaturalSize()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    return fitted;
}

QImage Sprite::Paint(QSize pixels) const {
    const QRectF whole(QPointF(), pixels);
    QImage image =
        picture_.Render(round_ ? picture_.NaturalSize().scaled(pixels, Qt::KeepAspectRatioByExpanding) : pixels);
    if (round_) {
        QPainterPath circle;
        circle.addEllipse(whole);
        image = Cut(image, pixels, circle);
    }
    if (fill_ < 1) image = Cut(image, pixels, FilledPart(whole, fillMode_, fill_));
    if (Color() != Qt::white) Tint(image, Color());
    return image;
}

QSGNode* Sprite::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const bool shown = picture_ && isVisible();
    const QRectF rect = shown ? PaintedRect() : QRectF();
    const QSize pixels = (rect.size() * Engine::Get().Window().PixelsPerUnit() * detail_).toSize();
    if (pixels.isEmpty()) {
        delete node;
        return nullptr;
    }

    auto* image = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    image->setOwnsTexture(true);
    image->setTexture(window()->createTextureFromImage(Paint(pixels)));
    image->setSourceRect(QRectF(QPointF(), pixels));
    image->setFiltering(QSGTexture::Linear);
    image->setRect(rect);
    return image;
}
