/*
 * Turns bytes into a picture, cheapest checks first: the signature picks the decoder, the header
 * gives the size, and only then are pixels decoded, scaled to fit the kept size and cropped. Bytes
 * refused on the way give an empty Picture.
 */
#include "foundation/pictures/DecodePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 kMaxPixels = 4096 * 4096;
constexpr QSize kKeptSize{512, 512};
constexpr int kMaxAspectRatio = 4;

const char* FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "png";
    return bytes.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
}

// A portrait is scaled until its short side covers the frame, which would make a sliver enormous.
QImage WithoutLongEnds(const QImage& image) {
    // An image of 512 by 64 may be 4 * 64 = 256 long, so its middle 256 by 64 is kept, starting at
    // x = 128. A failed read is 0 by 0 and passes through unchanged.
    const int longest = kMaxAspectRatio * std::min(image.width(), image.height());
    const QSize kept = image.size().boundedTo({longest, longest});
    if (kept == image.size()) return image;
    return image.copy({QPoint(image.width() - kept.width(), image.height() - kept.height()) / 2, kept});
}

}  // namespace

Picture DecodePicture(QByteArray bytes) {
    const char* format = FormatOf(bytes);
    if (!format) return {};

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // Keeps the reader to the format the signature named, so no other decoder is tried on these
    // bytes.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // A header that cannot be read gives an empty size. The product is taken in 64 bits, as two
    // large sides would overflow an int.
    if (size.isEmpty() || qint64{size.width()} * size.height() > kMaxPixels) return {};

    if (size.boundedTo(kKeptSize) != size) {
        // A picture of 5000 by 2 would scale to 512 by 0; expandedTo raises the lost side to 1.
        reader.setScaledSize(size.scaled(kKeptSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    return Picture(WithoutLongEnds(reader.read()));
}
