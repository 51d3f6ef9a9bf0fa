#include "platform/engine/Picture.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Keeps a deck and the effect frames; sprites on screen hold their own pixels, whatever is evicted.
constexpr qsizetype kRenderCacheBytes = 8 << 20;

QString FileOf(const QString& path) {
    return ":/art/" + path + ".svg";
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

QImage Picture::Render(QSize pixels) const {
    if (path_.isEmpty()) {
        return image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static QCache<QString, QImage> cache(kRenderCacheBytes);
    const QString key = QString("%1@%2x%3").arg(path_).arg(pixels.width()).arg(pixels.height());
    if (const QImage* cached = cache.object(key)) return *cached;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(FileOf(path_)).render(&painter);
    painter.end();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}
