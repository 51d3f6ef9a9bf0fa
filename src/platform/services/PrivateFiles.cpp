/*
 * Writes files for their owner alone through QSaveFile, which fills a temporary and renames it
 * over the target.
 */
#include "platform/services/PrivateFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A rename is only durable once its folder has reached the disk too.
bool SyncFolder(const QString& path) {
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = ::fsync(folder) == 0;
    ::close(folder);
    return synced;
}

}  // namespace

bool MakePrivateFolder(const QString& path) {
    if (!QFileInfo::exists(path)) {
        if (!QDir().mkpath(path) || !QFile::setPermissions(path, kOwnerOnly | QFile::ExeOwner)) return false;
    }
    // Also checks a folder that was there before, whose permissions stay as they are.
    const QFileInfo folder(path);
    return folder.isDir() && folder.isWritable();
}

bool WritePrivateFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // Permissions are narrowed before the first byte goes in. A failure up to the commit leaves
    // the old file untouched; a failed folder sync comes after the rename, so the new contents are
    // then already in place.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnly) &&
           file.write(contents) == contents.size() && file.commit() && SyncFolder(QFileInfo(path).absolutePath());
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
