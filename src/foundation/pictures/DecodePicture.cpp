#include "foundation/pictures/DecodePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 kMaxPixels = 4096 * 4096;
constexpr QSize kKeptSize{512, 512};

const char* FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    return bytes.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
}

}  // namespace

Picture DecodePicture(QByteArray bytes) {
    const char* format = FormatOf(bytes);
    if (!format) return {};

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > kMaxPixels) return {};

    if (size.boundedTo(kKeptSize) != size) {
        reader.setScaledSize(size.scaled(kKeptSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    return Picture(reader.read());
}
