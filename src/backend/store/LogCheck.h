#pragma once

#include <QString>

namespace backend {

// SQLite keeps of its write-ahead log only the commits before the first frame that fails its checksum, and drops the
// rest without a word; its next commit then writes over them. This throws DamagedBooks, and writes nothing, when the
// log of the database at `path` holds a frame of its latest writes after a broken one, has lost its header, or lies
// without its database, whose new books it would pass for. A frame broken at the end is a write that a power cut cut
// short, and was never reported durable.
//
// For the books' one writer, before it opens them: another's writes under way could look like damage.
void CheckLog(const QString& path);

}  // namespace backend
