#include "platform/engine/Picture.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace {

// Keeps a deck and the effect frames; sprites on screen hold their own pixels, whatever is evicted.
constexpr qsizetype kCachedPixels = 2 << 20;
constexpr QRectF kWhole{0, 0, 1, 1};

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

QImage Draw(const QString& path, const QRectF& part, QSize pixels,
            QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(pixels, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer drawing(FileOf(path));
    const QRectF whole = drawing.viewBoxF();
    drawing.setViewBox(QRectF(whole.x() + part.x() * whole.width(), whole.y() + part.y() * whole.height(),
                              part.width() * whole.width(), part.height() * whole.height()));
    drawing.render(&painter);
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
    QString folder;
    QStringList asked;
    QStringList keptNames;
};

std::optional<Foresight>& Recording() {
    static std::optional<Foresight> recording;
    return recording;
}

QString AskedLine(const QString& path, QSize pixels) {
    return QString("%1 %2 %3").arg(path).arg(pixels.width()).arg(pixels.height());
}

// The drawings that the first frame asked for are kept at their size, so that the next start reads them instead of
// drawing them, which takes longer than everything else before that frame.
QString KeptFolder(const QString& dataFolder) {
    return dataFolder + "/first-frame-drawings";
}

QString KeptName(const QString& path, QSize pixels) {
    return QString("%1@%2x%3").arg(QString(path).replace('/', '-')).arg(pixels.width()).arg(pixels.height());
}

// What a kept drawing is of, down to the art and the Qt that drew it, before its pixels: premultiplied, in the
// machine's own byte order. Padded, so that the pixels can be mapped where they lie.
QByteArray KeptHeader(const QString& path, QSize pixels) {
    constexpr qsizetype kAlignment = 64;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (QFile art(FileOf(path)); art.open(QIODevice::ReadOnly)) digest.addData(art.readAll());
    digest.addData(QByteArrayView(qVersion()));
    QByteArray header = QString("teenpatti drawing %1 %2x%3 %4\n")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(QString::fromLatin1(digest.result().toHex()))
                            .toUtf8();
    return header.leftJustified((header.size() + kAlignment - 1) / kAlignment * kAlignment, '\0');
}

qsizetype BytesOf(QSize pixels) {
    return qsizetype{pixels.width()} * pixels.height() * 4;
}

// Nothing unless the file is the drawing that its header describes. Its pixels stay the file's own pages, mapped until
// the last copy of the image goes: copying them took the other cores about 9 ms of processor before the first frame.
// Such a file is only ever replaced whole, never written again.
QImage ReadKept(const QString& folder, const QString& path, QSize pixels) {
    auto kept = std::make_unique<QFile>(folder + '/' + KeptName(path, pixels));
    const QByteArray header = KeptHeader(path, pixels);
    if (!kept->open(QIODevice::ReadOnly) || kept->size() != header.size() + BytesOf(pixels) ||
        kept->read(header.size()) != header) {
        return {};
    }
    const uchar* pixelBytes = kept->map(header.size(), BytesOf(pixels));
    if (!pixelBytes) return {};
    // The mapping outlasts the file's handle.
    kept->close();
    return {pixelBytes,
            pixels.width(),
            pixels.height(),
            pixels.width() * 4,
            QImage::Format_ARGB32_Premultiplied,
            [](void* file) { delete static_cast<QFile*>(file); },
            kept.release()};
}

// A start that is stopped at its first frame has kept what it drew all the same.
void Keep(const QString& folder, const QString& path, const QImage& image) {
    if (!QDir(folder).mkpath(".")) return;
    QSaveFile kept(folder + '/' + KeptName(path, image.size()));
    if (!kept.open(QIODevice::WriteOnly)) return;
    kept.write(KeptHeader(path, image.size()));
    kept.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    kept.commit();
}

QImage DrawOrRead(const QString& keptFolder, const QString& path, QSize pixels) {
    if (keptFolder.isEmpty()) return Draw(path, kWhole, pixels);
    if (QImage kept = ReadKept(keptFolder, path, pixels); !kept.isNull()) return kept;
    QImage drawn = Draw(path, kWhole, pixels);
    Keep(keptFolder, path, drawn);
    return drawn;
}

QCache<QString, Picture::Rendering>& Drawings() {
    static QCache<QString, Picture::Rendering> drawings(kCachedPixels);
    return drawings;
}

Picture::Rendering Cached(const QString& key, const Picture::Rendering& rendering, QSize pixels) {
    Drawings().insert(key, new Picture::Rendering(rendering), qsizetype{pixels.width()} * pixels.height());
    return rendering;
}

// Parts of drawings are neither foreseen nor kept.
Picture::Rendering Drawing(const QString& path, const QRectF& part, QSize pixels) {
    QCache<QString, Picture::Rendering>& cache = Drawings();
    QString key = QString("%1@%2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
    if (part != kWhole) {
        key += QString(" %1 %2 %3 %4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height());
    }
    if (const Picture::Rendering* cached = cache.object(key)) return *cached;

    if (part != kWhole) return Cached(key, InBackground([=] { return Draw(path, part, pixels); }), pixels);
    const std::optional<Foresight>& recording = Recording();
    const QString kept = recording ? KeptFolder(recording->folder) : QString();
    return Cached(key, InBackground([=] { return DrawOrRead(kept, path, pixels); }), pixels);
}

}  // namespace

void Picture::Foresee(const QString& dataFolder) {
    constexpr int kMostPixels = 1 << 14;
    // A start begins with nothing drawn.
    Drawings().clear();
    Recording() = Foresight{dataFolder, {}, {}};
    if (QFile saved(dataFolder + "/first-frame-pictures"); saved.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : saved.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 3) continue;
            const QSize pixels(words[1].toInt(), words[2].toInt());
            const bool fair = !pixels.isEmpty() && pixels.width() <= kMostPixels && pixels.height() <= kMostPixels;
            if (const Picture picture(QString::fromUtf8(words[0])); picture && fair) {
                Drawing(picture.Path(), kWhole, pixels);
            }
        }
    }
}

void Picture::KeepForesight() {
    const std::optional<Foresight> recorded = std::exchange(Recording(), {});
    if (!recorded) return;
    if (QFile saved(recorded->folder + "/first-frame-pictures");
        saved.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        saved.write(recorded->asked.join('\n').toUtf8());
    }
    // Those that were not asked for are forgotten.
    const QDir kept(KeptFolder(recorded->folder));
    for (const QString& name : kept.entryList(QDir::Files)) {
        if (!recorded->keptNames.contains(name)) QFile::remove(kept.filePath(name));
    }
}

Picture::Picture(const QString& path) {
    if (!path.isEmpty() && !path.contains("..") && QFile::exists(FileOf(path))) path_ = path;
}

Picture Picture::Part(const QRectF& part) const {
    Picture picture = *this;
    if (!path_.isEmpty()) picture.part_ = part.intersected(kWhole);
    return picture;
}

QSize Picture::NaturalSize() const {
    if (path_.isEmpty()) return image_.size();
    static QHash<QString, QSize> sizes;
    QSize& size = sizes[path_];
    if (!size.isValid()) size = SizeOf(path_);
    return QSizeF(size.width() * part_.width(), size.height() * part_.height()).toSize();
}

QImage Picture::RenderCoverage(QSize pixels) const {
    if (path_.isEmpty()) return Scale(image_, pixels).convertToFormat(QImage::Format_Alpha8);
    return Draw(path_, part_, pixels, QImage::Format_Alpha8);
}

Picture::Rendering Picture::StartRender(QSize pixels) const {
    if (path_.isEmpty()) return InBackground([image = image_, pixels] { return Scale(image, pixels); });

    if (auto& recording = Recording(); recording && part_ == kWhole) {
        const QString asked = AskedLine(path_, pixels);
        if (!recording->asked.contains(asked)) {
            recording->asked << asked;
            recording->keptNames << KeptName(path_, pixels);
        }
    }
    return Drawing(path_, part_, pixels);
}
