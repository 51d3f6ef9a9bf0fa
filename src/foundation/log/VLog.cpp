/*
 * Joins the parts of an entry with arrows, ends it with the time, and sends it to the system log
 * and to a file. The file is opened anew for each entry, so the first one after clearLogFile
 * creates it again.
 */
#include "foundation/log/VLog.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTime>

#include "platform/engine/Service.h"
#include "platform/services/Device.h"

namespace {

Q_LOGGING_CATEGORY(systemLog, "TeenPatti")

QString LogPath() {
    return Service<Device>().DataFolder() + '/' + VLog::LOG_FILE;
}

}  // namespace

void VLog::Write(const QStringList& parts) {
    QString entry;
    for (const QString& part : parts) entry += part + " -> ";
    entry += QTime::currentTime().toString("HH:mm:ss");

    qCDebug(systemLog).noquote() << entry;
    writeLog(entry);
}

void VLog::writeLog(const QString& text) {
    QFile file(LogPath());
    // The permissions take effect only when the file is created. If it cannot be opened, the entry
    // is still in the system log.
    if (file.open(QIODevice::Append | QIODevice::Text, QFile::ReadOwner | QFile::WriteOwner)) {
        file.write(text.toUtf8() + "\n\n\n");
    }
}

void VLog::clearLogFile() {
    QFile::remove(LogPath());
}
