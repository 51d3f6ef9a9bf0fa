#include "platform/ui/PaintedGraphic.h"

#include <QSGImageNode>

#include "platform/engine/Engine.h"

namespace {

void Tint(QImage& image, QColor color) {
    const QRgb tint = qPremultiply(color.rgba());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    }
}

}  // namespace

PaintedGraphic::PaintedGraphic() {
    setFlag(ItemHasContents);
    connect(this, &Graphic::colorChanged, this, &QQuickItem::update);
    connect(this, &PaintedGraphic::lookChanged, this, &QQuickItem::update);
    // A hidden graphic holds no pixels.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(&Engine::Get().Window(), &GameWindow::pixelsPerUnitChanged, this, &QQuickItem::update);
}

void PaintedGraphic::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* PaintedGraphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    QRectF rect = isVisible() ? PaintedRect() : QRectF();
    const QSize pixels = (rect.size() * Engine::Get().Window().PixelsPerUnit() * detail_).toSize();
    if (pixels.isEmpty()) {
        delete node;
        return nullptr;
    }

    QImage image = Paint(pixels);
    if (Color() != Qt::white) Tint(image, Color());
    // For a graphic that is shown at an angle: a clear pixel all round it smooths its outline.
    if (antialiasing()) {
        const double pixel = rect.width() / pixels.width();
        image = image.copy(image.rect().adjusted(-1, -1, 1, 1));
        rect.adjust(-pixel, -pixel, pixel, pixel);
    }

    auto* imageNode = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    imageNode->setOwnsTexture(true);
    imageNode->setTexture(window()->createTextureFromImage(image));
    imageNode->setSourceRect(image.rect());
    imageNode->setFiltering(QSGTexture::Linear);
    imageNode->setRect(rect);
    return imageNode;
}
