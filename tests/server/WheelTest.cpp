#include <QPainter>

#include "platform/engine/Picture.h"
#include "server/splash/WheelSprite.h"
#include "support/stage/Stage.h"

namespace {

constexpr int kSteps = 15;
constexpr double kStepDegrees = 3;
constexpr QSize kWindow{1280, 720};

struct Difference {
    double mean = 0;
    double share = 0;  // of the blocks that differ by more than a few levels
};

// By blocks of a hundredth of the wheel, so that what is compared is the look and not how each turn was sampled.
Difference Compare(const QImage& seen, const QImage& expected, int wheelPixels) {
    const int block = wheelPixels / 100;
    constexpr int kFewLevels = 8;
    const QSize blocks = seen.size() / block;
    const QImage a = seen.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = expected.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    int many = 0;
    for (int y = 0; y < blocks.height(); ++y) {
        for (int x = 0; x < blocks.width(); ++x) {
            const QRgb one = a.pixel(x, y), other = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                       std::abs(qBlue(one) - qBlue(other))});
            sum += most;
            many += most > kFewLevels;
        }
    }
    const double count = double(blocks.width()) * blocks.height();
    return {sum / count, many / count};
}

// Units across, and the pixels that they are at the window's 2/3 of a pixel to a unit: an odd width is cut to even.
struct WheelSize {
    int units;
    int pixels;
};

class Wheel : public EngineStage, public testing::WithParamInterface<WheelSize> {
protected:
    // The picture turned as a whole, as the window shows it.
    static QImage Turned(const QImage& upright, double degrees) {
        QImage turned(upright.size(), QImage::Format_ARGB32_Premultiplied);
        turned.fill(Engine::Get().Window().color());
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(upright.width() / 2.0, upright.height() / 2.0);
        painter.rotate(-degrees);
        painter.drawImage(QPointF(-upright.width() / 2.0, -upright.height() / 2.0), upright);
        return turned;
    }

    // What the window shows of a picture of that size about its centre.
    static QRect Seen(QSize picture) {
        const QSize seen = picture.boundedTo(kWindow);
        return {QPoint(picture.width() - seen.width(), picture.height() - seen.height()) / 2, seen};
    }

    static QImage OnScreen(QSize picture) {
        const QRect seen = Seen(picture);
        return Engine::Get().Window().grabWindow().copy(
            seen.translated(QPoint(kWindow.width() - picture.width(), kWindow.height() - picture.height()) / 2));
    }
};

// Each step is made of a quarter of another, turned and mirrored: it must look as the whole picture turned.
TEST_P(Wheel, EachStepLooksAsThePictureTurnedByItsAngle) {
    auto& wheel = *Show(QString("WheelSprite { anchors.centerIn: parent; width: %1; height: %1; source: 'logo_wheel';"
                                "symmetry: 8; steps: %2; smooth: false }")
                            .arg(GetParam().units)
                            .arg(kSteps))
                       ->GetComponent<WheelSprite>();
    const QSize pixels(GetParam().pixels, GetParam().pixels);
    const QImage upright = Picture("logo_wheel").Render(pixels);

    // The first is shown as drawn, and the last is the first again, made of a quarter.
    for (int step = 0; step <= kSteps; ++step) {
        wheel.SetTurn(step * kStepDegrees);
        StepFrame();
        const Difference difference =
            Compare(OnScreen(pixels), Turned(upright, step * kStepDegrees).copy(Seen(pixels)), pixels.width());
        // A step off by one differs by 22 levels on average, and in 45 % of the blocks.
        EXPECT_LT(difference.mean, 2) << "step " << step;
        EXPECT_LT(difference.share, 0.01) << "step " << step;
    }
}

// The largest draws only its coverage: its whole drawing would not fit beside its quarters in the wheel's 8 MB.
INSTANTIATE_TEST_SUITE_P(EvenOddAndLarge, Wheel,
                         testing::Values(WheelSize{600, 400}, WheelSize{601, 400}, WheelSize{1800, 1200}));

TEST(WheelQuarters, MakeAWholeThatIsTheSameTurnedByAQuarterAndMirroredOnRequestInEitherFormat) {
    QImage quarter(5, 5, QImage::Format_Indexed8);
    QList<QRgb> shades;
    for (int shade = 0; shade < 25; ++shade) shades << qRgba(shade, 0, 0, 255);
    quarter.setColorTable(shades);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) quarter.setPixel(x, y, y * 5 + x);
    }

    const QImage whole = WheelSprite::Whole(quarter, false, QImage::Format_Indexed8);
    ASSERT_EQ(whole.size(), QSize(10, 10));
    EXPECT_EQ(whole.copy(5, 0, 5, 5), quarter);
    const QImage mirrored = WheelSprite::Whole(quarter, true, QImage::Format_Indexed8);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // A quarter turn counter-clockwise carries the pixel at (x, y) to (y, 9 - x).
            EXPECT_EQ(whole.pixelIndex(x, y), whole.pixelIndex(y, 9 - x)) << x << ", " << y;
            EXPECT_EQ(mirrored.pixelIndex(x, y), whole.pixelIndex(9 - x, y)) << x << ", " << y;
        }
    }
    for (const bool mirror : {false, true}) {
        EXPECT_EQ(WheelSprite::Whole(quarter, mirror, QImage::Format_ARGB32_Premultiplied),
                  WheelSprite::Whole(quarter, mirror, QImage::Format_Indexed8)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

}  // namespace
