#include "platform/engine/Picture.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace {

// Keeps a deck and the effect frames; sprites on screen hold their own pixels, whatever is evicted.
constexpr qsizetype kCachedPixels = 2 << 20;

QString FileOf(const QString& path) {
    return ":/art/" + path + ".svg";
}

// From the drawing's first element, without reading the rest.
QSize SizeOf(const QString& path) {
    QFile file(FileOf(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement()) return {};
    const auto length = [&](const char* name) { return qRound(reader.attributes().value(name).toDouble()); };
    const QSize size(length("width"), length("height"));
    return size.isEmpty() ? QSvgRenderer(FileOf(path)).defaultSize() : size;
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

struct Foresight {
    QString file;
    QStringList asked;
};

std::optional<Foresight>& Recording() {
    static std::optional<Foresight> recording;
    return recording;
}

}  // namespace

void Picture::Foresee(const QString& file) {
    constexpr int kMostPixels = 1 << 14;
    if (QFile saved(file); saved.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : saved.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 3) continue;
            const QSize pixels(words[1].toInt(), words[2].toInt());
            const bool fair = !pixels.isEmpty() && pixels.width() <= kMostPixels && pixels.height() <= kMostPixels;
            if (const Picture picture(QString::fromUtf8(words[0])); picture && fair) picture.StartRender(pixels);
        }
    }
    Recording() = Foresight{file, {}};
}

void Picture::KeepForesight() {
    const std::optional<Foresight> recorded = std::exchange(Recording(), {});
    if (!recorded) return;
    if (QFile saved(recorded->file); saved.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        saved.write(recorded->asked.join('\n').toUtf8());
    }
}

Picture::Picture(const QString& path) {
    if (!path.isEmpty() && !path.contains("..") && QFile::exists(FileOf(path))) path_ = path;
}

QSize Picture::NaturalSize() const {
    if (path_.isEmpty()) return image_.size();
    static QHash<QString, QSize> sizes;
    QSize& size = sizes[path_];
    if (!size.isValid()) size = SizeOf(path_);
    return size;
}

Picture::Rendering Picture::StartRender(QSize pixels) const {
    if (path_.isEmpty()) return InBackground([image = image_, pixels] { return Scale(image, pixels); });

    if (auto& recording = Recording()) {
        const QString asked = QString("%1 %2 %3").arg(path_).arg(pixels.width()).arg(pixels.height());
        if (!recording->asked.contains(asked)) recording->asked << asked;
    }
    static QCache<QString, Rendering> cache(kCachedPixels);
    const QString key = QString("%1@%2x%3").arg(path_).arg(pixels.width()).arg(pixels.height());
    if (const Rendering* cached = cache.object(key)) return *cached;

    const Rendering rendering = InBackground([path = path_, pixels] { return Draw(path, pixels); });
    cache.insert(key, new Rendering(rendering), qsizetype{pixels.width()} * pixels.height());
    return rendering;
}
