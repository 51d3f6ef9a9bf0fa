#pragma once

#include <memory>

#include "platform/ui/Sprite.h"

// A round picture in one colour that turns about its centre. Each turn is painted into the sprite's own pixels, which
// the window only copies: an item turned by the window would be interpolated anew in every frame, with all that its
// corners sweep over repainted too. The turn is shown in steps.
//
// The picture must look the same turned by a quarter and mirrored left to right, as a wheel of petals does. Then the
// top right quarter of a step, at one byte a pixel, gives the whole of that step and of its mirror image by exact moves
// of pixels. The quarters of half the steps are drawn once on other cores, and cost as much as two whole drawings at
// one byte a pixel; a new step costs only the moves. A large wheel draws its picture at one byte a pixel too.
class WheelSprite : public Sprite {
    Q_OBJECT
    // Counter-clockwise in degrees, as a scene object's angle.
    Q_PROPERTY(double turn READ Turn WRITE SetTurn NOTIFY turnChanged)
    // The picture looks the same turned by a whole turn over this, a multiple of four.
    Q_PROPERTY(int symmetry MEMBER symmetry_ NOTIFY lookChanged)
    // The turns that are drawn within that part of a turn; the others are shown at the nearest.
    Q_PROPERTY(int steps MEMBER steps_ NOTIFY lookChanged)

public:
    WheelSprite();

    double Turn() const { return turn_; }
    void SetTurn(double degrees);
    void TurnBy(double degrees) { SetTurn(std::fmod(turn_ + degrees, 360)); }
    // The turn that is drawn.
    double ShownTurn() const;

    // The whole of a step from its top right quarter, turned by quarters and, if asked, mirrored left to right. The
    // quarter has one byte a pixel, and the whole has that or four.
    static QImage Whole(const QImage& quarter, bool mirrored, QImage::Format format);

signals:
    void turnChanged();

protected:
    QRectF PaintedRect() const override;
    void Prepare(QSize pixels) override;
    QImage Paint(QSize pixels) override;

private:
    struct Quarters;

    int StepOf(double degrees) const;
    double StepDegrees() const { return 360.0 / std::max(symmetry_, 1) / Steps(); }
    int Steps() const { return std::max(steps_, 1); }
    void Forget();

    double turn_ = 0;
    int symmetry_ = 4;
    int steps_ = 360;
    std::shared_ptr<Quarters> quarters_;
    // The picture as drawn, which is the first step, until the wheel first turns.
    Picture::Rendering upright_;
    int shownStep_ = -1;
    QImage shown_;
};
