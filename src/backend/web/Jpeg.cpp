/*
 * Walks a JPEG's segments from the start marker to the first scan, noting the frame's size and
 * whether quantisation tables came by. Only a scan that follows both yields a size; a file that
 * ends or breaks off earlier yields none.
 */
#include "backend/web/Jpeg.h"

#include <QtEndian>

namespace backend {
namespace {

constexpr QByteArrayView kStartOfImage = "\xFF\xD8";
constexpr QByteArrayView kEndOfImage = "\xFF\xD9";

constexpr quint16 kBaselineFrame = 0xFFC0;
constexpr quint16 kProgressiveFrame = 0xFFC2;
constexpr quint16 kStartOfScan = 0xFFDA;
constexpr quint16 kQuantisationTables = 0xFFDB;

// Offsets in a segment, which starts with its marker.
constexpr int kLengthAt = 2;
constexpr int kContentAt = 4;
constexpr int kHeightAt = 5;
constexpr int kWidthAt = 7;
constexpr int kFrameHeaderSize = 10;

// The caller makes sure that two bytes are there.
quint16 WordAt(QByteArrayView bytes, int offset) {
    return qFromBigEndian<quint16>(bytes.data() + offset);
}

}  // namespace

std::optional<QSize> JpegSize(QByteArrayView file) {
    if (!file.startsWith(kStartOfImage) || !file.endsWith(kEndOfImage)) return std::nullopt;

    QSize size;
    bool hasTables = false;
    QByteArrayView rest = file.sliced(kStartOfImage.size());
    while (rest.size() > kContentAt && rest.startsWith('\xFF')) {
        const quint16 marker = WordAt(rest, 0);
        // The stored length counts its own two bytes but not the marker's: 17 stored makes a
        // segment of 19.
        const int length = kLengthAt + WordAt(rest, kLengthAt);
        // A stored length below 2 could not cover itself. The other bound keeps the segment, and
        // the slice below, short of the end marker.
        if (length < kContentAt || length + kEndOfImage.size() >= rest.size()) break;

        if (marker == kStartOfScan) return hasTables && !size.isEmpty() ? std::optional(size) : std::nullopt;
        if (marker == kQuantisationTables) hasTables = true;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame && length >= kFrameHeaderSize) {
            // The file holds the height first, QSize takes the width first.
            size = {WordAt(rest, kWidthAt), WordAt(rest, kHeightAt)};
        }
        rest = rest.sliced(length);
    }
    return std::nullopt;
}

}  // namespace backend
