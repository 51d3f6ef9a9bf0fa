#pragma once

#include "platform/engine/Picture.h"
#include "platform/ui/Graphic.h"

// Shows a Picture, tinted by its colour. Tint, fill and the round crop are worked out on the pixels, because the
// software renderer runs no shaders. A scene gives it its size.
class Sprite : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(double fill READ Fill WRITE SetFill NOTIFY fillChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY lookChanged)
    // Covers the item and is cut to the circle inside it, as for a portrait.
    Q_PROPERTY(bool round MEMBER round_ NOTIFY lookChanged)
    // Fills the item instead of keeping its proportions.
    Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY lookChanged)
    // Extra resolution for a sprite that is shown scaled up.
    Q_PROPERTY(double detail MEMBER detail_ NOTIFY lookChanged)

public:
    // From the left, or clockwise from the top.
    enum FillMode { Horizontal, Radial };
    Q_ENUM(FillMode)

    Sprite();

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& picture);
    QString Source() const { return picture_.Path(); }

    double Fill() const { return fill_; }
    void SetFill(double fill);

signals:
    void fillChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void SetSource(const QString& path);
    QRectF PaintedRect() const;
    QImage Paint(QSize pixels) const;

    Picture picture_;
    double fill_ = 1;
    FillMode fillMode_ = Horizontal;
    bool round_ = false;
    bool stretch_ = false;
    double detail_ = 1;
};
