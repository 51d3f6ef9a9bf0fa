#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <future>

// What a Sprite shows: one of the game's drawings by path ("cards/2_14"), a decoded image, or nothing.
class Picture {
public:
    using Rendering = std::shared_future<QImage>;

    Picture() = default;
    // Nothing when there is no such drawing.
    Picture(const QString& path);
    Picture(const char* path) : Picture(QString(path)) {}
    explicit Picture(const QImage& image) : image_(image) {}

    explicit operator bool() const { return !path_.isEmpty() || !image_.isNull(); }
    bool operator==(const Picture& other) const {
        return path_ == other.path_ && part_ == other.part_ && image_.cacheKey() == other.image_.cacheKey();
    }

    const QString& Path() const { return path_; }
    const QImage& Image() const { return image_; }

    // Only this part of a drawing, in fractions of its width and height: the rest is never drawn.
    Picture Part(const QRectF& part) const;

    QSize NaturalSize() const;
    // Stretched to exactly that many pixels, with premultiplied alpha.
    QImage Render(QSize pixels) const { return StartRender(pixels).get(); }
    Rendering StartRender(QSize pixels) const;
    // How much the picture covers each pixel, at one byte a pixel (Format_Alpha8): a picture in one colour at a quarter
    // of the memory. Drawn on the calling thread, which should be one of Qt's pool, and never kept.
    QImage RenderCoverage(QSize pixels) const;

    // Starts the renderings that the data folder lists, and lists there anew those asked for from now until
    // KeepForesight: a start can draw what its first frame will need before its scene has told it. Until then a
    // drawing is read from the folder when that keeps one of the same art at that size, and KeepForesight keeps there
    // those that were asked for.
    static void Foresee(const QString& dataFolder);
    static void KeepForesight();

private:
    QString path_;
    QRectF part_{0, 0, 1, 1};
    QImage image_;
};
