#pragma once

#include "platform/ui/Graphic.h"

// A graphic that is painted at the window's own resolution and then tinted by its colour. Both are done on the pixels,
// because the software renderer runs no shaders and draws rounded corners jagged on a scaled canvas.
// `smooth: false` suits a large one that is never scaled or turned: it is copied to the window, not interpolated.
class PaintedGraphic : public Graphic {
    Q_OBJECT
    // Extra resolution for a graphic that is shown scaled up.
    Q_PROPERTY(double detail MEMBER detail_ NOTIFY lookChanged)
    // A soft graphic, such as a gradient behind everything, looks the same painted at no more pixels than this and
    // scaled up, and on a large screen holds far fewer of them.
    Q_PROPERTY(QSize largest MEMBER largest_ NOTIFY lookChanged)

public:
    PaintedGraphic();

signals:
    void lookChanged();

protected:
    virtual QRectF PaintedRect() const { return boundingRect(); }
    double PixelsPerUnit() const;
    // Every graphic of a frame is told what is coming before the first is painted, so slow ones can work side by side.
    virtual void Prepare(QSize /*pixels*/) {}
    // With premultiplied alpha, at four bytes a pixel or one byte with a table of colours.
    virtual QImage Paint(QSize pixels) = 0;

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void Repaint();
    QSize Pixels() const;
    // At the window's resolution.
    QSize ShownPixels() const;

    double detail_ = 1;
    QSize largest_;
};
