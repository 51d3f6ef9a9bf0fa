/*
 * Turns the image a subclass paints into a scene graph node. A change of colour, look, size,
 * visibility or window resolution leads to Repaint. The polish step then hands the pixel size to
 * Prepare, and the later render step works the size out again, calls Paint, tints the result and
 * uploads it as a texture.
 */
#include "platform/ui/PaintedGraphic.h"

#include <QSGImageNode>

#include "platform/engine/Engine.h"

namespace {

// Multiplies each channel by the tint's. Both are premultiplied, so the product is too: a
// half-clear white pixel, 128 in all four channels, turns under opaque red into red 128, green 0,
// blue 0, alpha 128.
void Tint(std::span<QRgb> pixels, QColor color) {
    const QRgb tint = qPremultiply(color.rgba());
    for (QRgb& pixel : pixels) {
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    }
}

void Tint(QImage& image, QColor color) {
    // Only the table is tinted, at most 256 entries; the indices stay as they are.
    if (image.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours = image.colorTable();
        Tint(colours, color);
        return image.setColorTable(colours);
    }
    // At four bytes a pixel the rows have no padding, so the whole buffer is one run of pixels.
    // bits() detaches a shared image first, so other holders keep their colours.
    Tint(std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)), color);
}

}  // namespace

PaintedGraphic::PaintedGraphic() {
    setFlag(ItemHasContents);
    connect(this, &Graphic::colorChanged, this, &PaintedGraphic::Repaint);
    connect(this, &PaintedGraphic::lookChanged, this, &PaintedGraphic::Repaint);
    // A hidden graphic holds no pixels.
    connect(this, &QQuickItem::visibleChanged, this, &PaintedGraphic::Repaint);
    connect(&Engine::Get().Window(), &GameWindow::pixelsPerUnitChanged, this, &PaintedGraphic::Repaint);
}

void PaintedGraphic::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (now.size() != before.size()) Repaint();
}

void PaintedGraphic::Repaint() {
    if (isVisible()) polish();
    // Needed for a hidden graphic too: updatePaintNode is what deletes its node.
    update();
}

QSize PaintedGraphic::ShownPixels() const {
    return (PaintedRect().size() * PixelsPerUnit()).toSize();
}

QSize PaintedGraphic::Pixels() const {
    if (!isVisible()) return {};
    const QSize shown = ShownPixels();
    // An unset limit is an invalid size and caps nothing. With a limit of 512 x 512, 2000 x 1000
    // becomes 512 x 256.
    const bool tooMany = largest_.isValid() && (shown.width() > largest_.width() || shown.height() > largest_.height());
    return tooMany ? shown.scaled(largest_, Qt::KeepAspectRatio) : shown;
}

double PaintedGraphic::PixelsPerUnit() const {
    return Engine::Get().Window().PixelsPerUnit() * detail_;
}

void PaintedGraphic::updatePolish() {
    if (const QSize pixels = Pixels(); !pixels.isEmpty()) Prepare(pixels);
}

QSGNode* PaintedGraphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QSize pixels = Pixels();
    if (pixels.isEmpty()) {
        delete node;
        return nullptr;
    }

    QImage image = Paint(pixels);
    if (Color() != Qt::white) Tint(image, Color());
    QRectF rect = PaintedRect();
    // Scaled up by a whole number, each pixel is copied as a square: as good as interpolating, and for the software
    // renderer much cheaper. A plain copy must not drop or double a row.
    const QSize shown = ShownPixels();
    // 1024 x 512 shown from 512 x 256 gives factor 2 and can be copied; 1000 x 500 gives factor 1,
    // does not match, and is interpolated.
    const int factor = std::max(1, shown.width() / pixels.width());
    const bool copied = !smooth() && shown == pixels * factor;
    if (copied) rect.setSize(QSizeF(pixels * factor) / PixelsPerUnit());
    // For a graphic that is shown at an angle: a clear pixel all round it smooths its outline.
    if (antialiasing()) {
        const double pixel = rect.width() / pixels.width();
        image = image.copy(image.rect().adjusted(-1, -1, 1, 1));
        rect.adjust(-pixel, -pixel, pixel, pixel);
    }

    auto* imageNode = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    // As owner, the node deletes the old texture when a new one is set, and the last one when it
    // goes itself.
    imageNode->setOwnsTexture(true);
    imageNode->setTexture(window()->createTextureFromImage(image));
    imageNode->setSourceRect(image.rect());
    imageNode->setFiltering(copied ? QSGTexture::Nearest : QSGTexture::Linear);
    imageNode->setRect(rect);
    return imageNode;
}
