#pragma once

#include <QString>

namespace backend {

// SQLite keeps of its write-ahead log only the commits before the first frame that fails its checksum, and drops the
// rest without a word; its next commit then writes over them. This throws DamagedBooks, and reads nothing else, when
// the log at `logPath` holds a frame of its latest writes after a broken one, or has lost its header. A frame broken
// at the end is a write that a power cut cut short, and was never reported durable.
//
// For the books' one writer, before it opens them: another's writes under way could look like damage.
void CheckLog(const QString& logPath);

}  // namespace backend
