#pragma once

#include "platform/ui/Graphic.h"

// A graphic that is painted at the window's own resolution and then tinted by its colour. Both are done on the pixels,
// because the software renderer runs no shaders and draws rounded corners jagged on a scaled canvas.
class PaintedGraphic : public Graphic {
    Q_OBJECT
    // Extra resolution for a graphic that is shown scaled up.
    Q_PROPERTY(double detail MEMBER detail_ NOTIFY lookChanged)

public:
    PaintedGraphic();

signals:
    void lookChanged();

protected:
    virtual QRectF PaintedRect() const { return boundingRect(); }
    // With premultiplied alpha.
    virtual QImage Paint(QSize pixels) const = 0;

    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    double detail_ = 1;
};
