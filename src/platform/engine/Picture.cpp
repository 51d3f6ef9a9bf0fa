#include "platform/engine/Picture.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace {

// Keeps a deck and the effect frames; sprites on screen hold their own pixels, whatever is evicted.
constexpr qsizetype kCachedPixels = 2 << 20;

QString FileOf(const QString& path) {
    return ":/art/" + path + ".svg";
}

QImage Draw(const QString& path, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(FileOf(path)).render(&painter);
    return image;
}

QImage Scale(const QImage& image, QSize pixels) {
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// In Qt's own pool. From any other thread a painter hands each shape to that pool and waits for it, which takes longer
// than the drawing.
Picture::Rendering InBackground(std::function<QImage()> render) {
    const auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(render));
    const Picture::Rendering rendering = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return rendering;
}

}  // namespace

Picture::Picture(const QString& path) {
    if (!path.isEmpty() && !path.contains("..") && QFile::exists(FileOf(path))) path_ = path;
}

QSize Picture::NaturalSize() const {
    if (path_.isEmpty()) return image_.size();
    static QHash<QString, QSize> sizes;
    QSize& size = sizes[path_];
    if (!size.isValid()) size = QSvgRenderer(FileOf(path_)).defaultSize();
    return size;
}

Picture::Rendering Picture::StartRender(QSize pixels) const {
    if (path_.isEmpty()) return InBackground([image = image_, pixels] { return Scale(image, pixels); });

    static QCache<QString, Rendering> cache(kCachedPixels);
    const QString key = QString("%1@%2x%3").arg(path_).arg(pixels.width()).arg(pixels.height());
    if (const Rendering* cached = cache.object(key)) return *cached;

    const Rendering rendering = InBackground([path = path_, pixels] { return Draw(path, pixels); });
    cache.insert(key, new Rendering(rendering), qsizetype{pixels.width()} * pixels.height());
    return rendering;
}
