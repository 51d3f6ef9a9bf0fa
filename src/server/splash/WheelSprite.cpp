#include "server/splash/WheelSprite.h"

#include <QPainter>
#include <QQmlInfo>
#include <QThreadPool>
#include <atomic>

REGISTER_COMPONENT(WheelSprite)

namespace {

constexpr int kShades = 256;
// For the wheel's pixels, those of its quarters and of the step on show.
constexpr qsizetype kMostBytes = 8 << 20;
// A small drawing shows the picture's one colour as well as a large one.
constexpr QSize kColourPixels{64, 64};

// The picture's one colour at every coverage, found from all its pixels. A table of colours is not premultiplied.
QList<QRgb> ShadesOf(const QImage& picture) {
    std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (const QRgb pixel : std::span(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width())) {
            red += qRed(pixel), green += qGreen(pixel), blue += qBlue(pixel), alpha += qAlpha(pixel);
        }
    }
    const auto part = [&](std::uint64_t sum) { return alpha ? static_cast<int>(sum * 255 / alpha) : 255; };
    QList<QRgb> shades(kShades);
    for (int coverage = 0; coverage < kShades; ++coverage) {
        shades[coverage] = qRgba(part(red), part(green), part(blue), coverage);
    }
    return shades;
}

// Coverage read as indices of its shades, without a copy.
QImage Shaded(QImage coverage, const QList<QRgb>& shades) {
    coverage.reinterpretAsFormat(QImage::Format_Indexed8);
    coverage.setColorTable(shades);
    return coverage;
}

// The top right quarter of the picture turned counter-clockwise about its centre, as its coverage in the shades. The
// picture may be its coverage too.
QImage TurnedQuarter(const QImage& picture, double degrees, const QList<QRgb>& shades) {
    const int half = picture.width() / 2;
    QImage turned(half, half, QImage::Format_Alpha8);
    turned.fill(0);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture's centre is the quarter's bottom left corner.
    painter.translate(0, half);
    painter.rotate(-degrees);
    painter.drawImage(QPointF(-half, -half), picture);
    painter.end();
    return Shaded(std::move(turned), shades);
}

// A quarter turn carries each quarter onto the next. A whole of four bytes a pixel is shaded as it is made.
template <class Pixel, class Shade>
void Assemble(const QImage& quarter, bool mirrored, QImage& whole, Shade shade) {
    const int half = quarter.width();
    const uchar* bits = quarter.constBits();
    const qsizetype stride = quarter.bytesPerLine();
    const auto at = [&](int x, int y) { return shade(bits[y * stride + x]); };
    for (int y = 0; y < half; ++y) {
        auto* top = reinterpret_cast<Pixel*>(whole.scanLine(y));
        auto* bottom = reinterpret_cast<Pixel*>(whole.scanLine(half + y));
        const auto put = [&](Pixel* row, int x, Pixel pixel) { row[mirrored ? 2 * half - 1 - x : x] = pixel; };
        for (int x = 0; x < half; ++x) {
            put(top, x, at(half - 1 - y, x));
            put(top, half + x, at(x, y));
            put(bottom, x, at(half - 1 - x, half - 1 - y));
            put(bottom, half + x, at(y, half - 1 - x));
        }
    }
}

}  // namespace

// Made on other cores, the first step first, and dropped by a wheel that no longer wants them.
struct WheelSprite::Quarters {
    Quarters(QSize size, std::size_t count) : pixels(size), made(count) {
        for (auto& quarter : made) ready.push_back(quarter.get_future().share());
    }

    void Make(const QImage& picture, const QList<QRgb>& shades, double stepDegrees) {
        for (std::size_t step = 0; step < made.size(); ++step) {
            made[step].set_value(wanted ? TurnedQuarter(picture, step * stepDegrees, shades) : QImage());
        }
    }

    const QSize pixels;
    std::atomic<bool> wanted = true;
    std::vector<std::promise<QImage>> made;
    std::vector<std::shared_future<QImage>> ready;
};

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
    if (quarters_) quarters_->wanted = false;
    quarters_.reset();
    upright_ = {};
    shown_ = {};
    shownStep_ = -1;
}

// A square of an even number of pixels, so that its centre falls between pixels, where a quarter turn moves each pixel
// onto another.
QRectF WheelSprite::PaintedRect() const {
    const QRectF fitted = Sprite::PaintedRect();
    const double pixelsPerUnit = PixelsPerUnit();
    if (fitted.isEmpty() || pixelsPerUnit <= 0) return fitted;
    const double side = std::floor(std::min(fitted.width(), fitted.height()) * pixelsPerUnit / 2) * 2 / pixelsPerUnit;
    QRectF square(0, 0, side, side);
    square.moveCenter(fitted.center());
    return square;
}

void WheelSprite::Prepare(QSize pixels) {
    if (quarters_ && quarters_->pixels == pixels) return;
    if (symmetry_ % 4 != 0) qmlWarning(this) << "A wheel must look the same turned by a quarter";
    Forget();
    quarters_ = std::make_shared<Quarters>(pixels, Steps() / 2 + 1);
    const qsizetype quarterBytes = qsizetype{pixels.width() / 2} * (pixels.height() / 2);
    // The quarters are made from the whole drawing, which is held beside them meanwhile.
    if ((4 * 4 + quarters_->made.size()) * quarterBytes <= kMostBytes) {
        upright_ = GetPicture().StartRender(pixels);
        QThreadPool::globalInstance()->start([quarters = quarters_, picture = upright_, degrees = StepDegrees()] {
            const QImage upright = picture.get();
            quarters->Make(upright, ShadesOf(upright), degrees);
        });
        return;
    }
    // Too large for that, the wheel draws only its coverage, at one byte a pixel, which is its first step as well. A
    // small drawing gives the colour. Both start in order, so that a pool of one thread draws the colour first.
    const Picture::Rendering colour = GetPicture().StartRender(kColourPixels);
    const auto covered = std::make_shared<std::promise<QImage>>();
    upright_ = covered->get_future().share();
    QThreadPool::globalInstance()->start(
        [quarters = quarters_, covered, colour, picture = GetPicture(), pixels, degrees = StepDegrees()] {
            const QList<QRgb> shades = ShadesOf(colour.get());
            const QImage upright = Shaded(picture.RenderCoverage(pixels), shades);
            covered->set_value(upright);
            // Turned as coverage: shades would be turned at four bytes a pixel.
            const QImage coverage(upright.constBits(), upright.width(), upright.height(), upright.bytesPerLine(),
                                  QImage::Format_Alpha8);
            quarters->Make(coverage, shades, degrees);
        });
}

// A step past half way is the mirror image of as many steps short of a whole step of the symmetry.
QImage WheelSprite::Paint(QSize pixels) {
    Prepare(pixels);
    const int step = StepOf(turn_);
    if (step == shownStep_) return shown_;
    // A first frame need not wait for the quarters.
    if (step == 0 && shownStep_ < 0 && upright_.valid()) {
        shownStep_ = step;
        return shown_ = upright_.get();
    }
    upright_ = {};
    const bool mirrored = step > Steps() / 2;
    // Four bytes a pixel are the quicker to show, while they fit.
    const qsizetype quarterBytes = qsizetype{pixels.width() / 2} * (pixels.height() / 2);
    const bool fits = (quarters_->made.size() + 4 * 4) * quarterBytes <= kMostBytes;
    shown_ = Whole(quarters_->ready[mirrored ? Steps() - step : step].get(), mirrored,
                   fits ? QImage::Format_ARGB32_Premultiplied : QImage::Format_Indexed8);
    shownStep_ = step;
    return shown_;
}

QImage WheelSprite::Whole(const QImage& quarter, bool mirrored, QImage::Format format) {
    QImage whole(2 * quarter.size(), format);
    if (format == QImage::Format_Indexed8) {
        whole.setColorTable(quarter.colorTable());
        Assemble<uchar>(quarter, mirrored, whole, [](uchar coverage) { return coverage; });
    } else {
        QList<QRgb> shades = quarter.colorTable();
        for (QRgb& shade : shades) shade = qPremultiply(shade);
        Assemble<QRgb>(quarter, mirrored, whole, [&](uchar coverage) { return shades[coverage]; });
    }
    return whole;
}
