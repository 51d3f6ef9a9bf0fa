#pragma once

#include <map>

#include "platform/ui/Sprite.h"

// A round picture that turns about its centre. Each turn is painted into the sprite's own pixels, which the window
// only copies: an item turned by the window would be interpolated anew in every frame, with all that its corners
// sweep over repainted too. The turn is shown in steps, and each step's pixels are kept while the sprite is shown.
class WheelSprite : public Sprite {
    Q_OBJECT
    // Counter-clockwise in degrees, as a scene object's angle.
    Q_PROPERTY(double turn READ Turn WRITE SetTurn NOTIFY turnChanged)
    // The picture looks the same turned by a whole turn over this.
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

signals:
    void turnChanged();

protected:
    void Prepare(QSize pixels) override;
    QImage Paint(QSize pixels) override;

private:
    int StepOf(double degrees) const;
    double StepDegrees() const { return 360.0 / std::max(symmetry_, 1) / Steps(); }
    int Steps() const { return std::max(steps_, 1); }
    void Forget();

    double turn_ = 0;
    int symmetry_ = 1;
    int steps_ = 360;
    QImage upright_;
    std::map<int, QImage> turned_;
};
