#include "server/splash/WheelSprite.h"

#include <QPainter>

REGISTER_COMPONENT(WheelSprite)

WheelSprite::WheelSprite() {
    connect(this, &PaintedGraphic::lookChanged, this, &WheelSprite::Forget);
    // A hidden graphic holds no pixels.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible()) Forget();
    });
}

void WheelSprite::SetTurn(double degrees) {
    if (turn_ == degrees) return;
    const int before = StepOf(turn_);
    turn_ = degrees;
    emit turnChanged();
    // Most turns show what is already there.
    if (StepOf(turn_) != before) update();
}

double WheelSprite::ShownTurn() const {
    return StepOf(turn_) * StepDegrees();
}

int WheelSprite::StepOf(double degrees) const {
    const auto step = static_cast<int>(std::lround(degrees / StepDegrees()));
    return ((step % Steps()) + Steps()) % Steps();
}

void WheelSprite::Forget() {
    upright_ = {};
    turned_.clear();
}

void WheelSprite::Prepare(QSize pixels) {
    if (upright_.size() != pixels) Sprite::Prepare(pixels);
}

QImage WheelSprite::Paint(QSize pixels) {
    if (upright_.size() != pixels) {
        upright_ = Sprite::Paint(pixels);
        turned_ = {{0, upright_}};
    }
    const int step = StepOf(turn_);
    if (const auto kept = turned_.find(step); kept != turned_.end()) return kept->second;

    QImage turned(pixels, QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(pixels.width() / 2.0, pixels.height() / 2.0);
    painter.rotate(-step * StepDegrees());
    painter.drawImage(QPointF(-pixels.width() / 2.0, -pixels.height() / 2.0), upright_);
    painter.end();
    return turned_[step] = turned;
}
