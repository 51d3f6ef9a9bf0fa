#pragma once

#include "platform/engine/Picture.h"
#include "platform/ui/PaintedGraphic.h"

// Shows a Picture, or a part of it. A scene gives it its size.
class Sprite : public PaintedGraphic {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource)
    Q_PROPERTY(double fill READ Fill WRITE SetFill NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY lookChanged)
    // Covers the item and is cut to the circle inside it, as for a portrait.
    Q_PROPERTY(bool round MEMBER round_ NOTIFY lookChanged)
    // Fills the item instead of keeping its proportions.
    Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY lookChanged)
    // Shows only this part of the picture, in fractions of its width and height, and draws nothing of the rest.
    Q_PROPERTY(QRectF part READ Part WRITE SetPart NOTIFY lookChanged)

public:
    // From the left, or clockwise from the top.
    enum FillMode { Horizontal, Radial };
    Q_ENUM(FillMode)

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& picture);
    QString Source() const { return picture_.Path(); }
    QRectF Part() const { return part_; }
    void SetPart(const QRectF& part);

    double Fill() const { return fill_; }
    void SetFill(double fill);

protected:
    QRectF PaintedRect() const override;
    void Prepare(QSize pixels) override;
    QImage Paint(QSize pixels) override;

private:
    void SetSource(const QString& path);

    Picture Shown() const { return picture_.Part(part_); }

    Picture picture_;
    QRectF part_{0, 0, 1, 1};
    Picture::Rendering prepared_;
    double fill_ = 1;
    FillMode fillMode_ = Horizontal;
    bool round_ = false;
    bool stretch_ = false;
};
