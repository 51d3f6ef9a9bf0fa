/*
 * Walks SQLite's write-ahead log from its header through its frames, recomputing the chained
 * checksums. A break alone is tolerated; it counts as damage once a later frame carries the
 * current salt. The file is only read, and a finding leaves as an exception.
 */
#include "backend/store/LogCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <array>
#include <cstdint>

#include "backend/store/Database.h"

namespace backend {
namespace {

// As SQLite's file format lays the log out.
constexpr qint64 kHeaderSize = 32;
constexpr qint64 kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says that checksums read big-endian words
constexpr std::uint32_t kFormat = 3007000;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

using Checksum = std::array<std::uint32_t, 2>;

// The log's stored fields are big-endian, whichever byte order its checksums use.
std::uint32_t Word(const char* bytes) {
    return qFromBigEndian<std::uint32_t>(bytes);
}

// Over pairs of 32-bit words, each sum carried into the next part of the log.
Checksum Continue(Checksum sum, const char* bytes, qint64 size, bool bigEndian) {
    for (qint64 at = 0; at + 8 <= size; at += 8) {
        const auto word = [&](qint64 offset) {
            return bigEndian ? qFromBigEndian<std::uint32_t>(bytes + offset)
                             : qFromLittleEndian<std::uint32_t>(bytes + offset);
        };
        // The second sum uses the first one just updated, so the order matters. From zero, the
        // words 1, 2, 3, 4 give {1, 3} and then {7, 14}; overflow wraps, as the format expects.
        sum[0] += word(at) + sum[1];
        sum[1] += word(at + 4) + sum[0];
    }
    return sum;
}

[[noreturn]] void Damaged(const QString& what) {
    throw DamagedBooks(("database: its log " + what).toStdString());
}

}  // namespace

void CheckLog(const QString& path) {
    QFile log(Database::LogPathOf(path));
    if (!log.exists()) return;
    if (!log.open(QIODevice::ReadOnly)) throw StoreError("database: cannot read its log");
    const QByteArray header = log.read(kHeaderSize);
    if (header.size() < kHeaderSize) return;
    // A missing database file also has size 0.
    if (QFileInfo(path).size() == 0) Damaged("lies without the database that it belongs to");

    const std::uint32_t magic = Word(header.constData());
    const std::uint32_t pageSize = Word(header.constData() + 8);
    const bool bigEndian = (magic & 1) != 0;
    // Masking the low bit accepts both checksum byte orders. The last test wants a power of two:
    // 4096 & 4095 is 0, 1000 & 999 is not.
    const bool wellFormed = (magic & ~1U) == kMagic && Word(header.constData() + 4) == kFormat &&
                            pageSize >= kSmallestPage && pageSize <= kLargestPage && (pageSize & (pageSize - 1)) == 0;
    Checksum sum = Continue({}, header.constData(), kHeaderSize - 8, bigEndian);
    if (!wellFormed || sum != Checksum{Word(header.constData() + 24), Word(header.constData() + 28)}) {
        // A bad header with nothing after it loses no frames.
        if (log.size() > kHeaderSize) Damaged("has lost its header");
        return;
    }

    // The latest writes carry the header's salt; frames of an earlier round of the log, already copied, may follow.
    const QByteArray salt = header.mid(16, 8);
    const qint64 frameSize = kFrameHeaderSize + pageSize;
    bool broken = false;
    for (qint64 frame = 1;; ++frame) {
        const QByteArray bytes = log.read(frameSize);
        // The end of the log, or a frame cut short. A break that no current frame followed passes
        // here.
        if (bytes.size() < frameSize) return;
        // Either a leftover of an earlier round or a frame with a damaged salt; only what follows
        // can tell.
        if (bytes.mid(8, 8) != salt) {
            broken = true;
            continue;
        }
        if (broken) Damaged(QStringLiteral("breaks off before frame %1 of its latest writes").arg(frame));
        // Covers the first 8 bytes of the frame's header and the page, but not the salt or the
        // stored checksum.
        const Checksum carried = Continue(Continue(sum, bytes.constData(), 8, bigEndian),
                                          bytes.constData() + kFrameHeaderSize, pageSize, bigEndian);
        broken = Word(bytes.constData()) == 0 ||
                 carried != Checksum{Word(bytes.constData() + 16), Word(bytes.constData() + 20)};
        // Harmless after a broken frame, since the next one with this salt throws before the sum
        // is used.
        sum = carried;
    }
}

}  // namespace backend
