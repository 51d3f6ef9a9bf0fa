/*
 * Finds texts, sounds and QML among the compiled-in resources, and names the folder where one
 * build's compiled QML is cached.
 */
#include "platform/engine/Resources.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace Resources {

std::optional<QString> LoadText(const QString& path) {
    // The .xml file wins when both endings exist.
    for (const char* ending : {".xml", ".txt"}) {
        if (QFile file(":/" + path + ending); file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    }
    return std::nullopt;
}

QUrl SoundUrl(const QString& name) {
    return QUrl("qrc:/sounds/" + name + ".wav");
}

QUrl FindQml(const QString& kind, const QString& name) {
    // The leading slash makes the folder match as a whole: "scenes" does not find
    // "oldscenes/login_scene.qml".
    const QString tail = "/" + kind + "/" + name + ".qml";
    for (QDirIterator files(":/qml", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // The iterator yields ":/qml/...", so the prefix makes "qrc:/qml/...".
        if (const QString file = files.next(); file.endsWith(tail)) return QUrl("qrc" + file);
    }
    throw std::runtime_error("No resource " + tail.toStdString());
}

QString QmlCacheFolder(const QString& program, const QString& cache) {
    const QFileInfo built(program);
    // Hashes the path alone, so it stays the same across rebuilds: that is how earlier builds of
    // this program are told from folders of other programs.
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(built.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    // A rebuild changes the time or the size, and so the folder.
    const QString build =
        QString("%1-%2-%3").arg(name).arg(built.lastModified().toMSecsSinceEpoch(), 0, 16).arg(built.size(), 0, 16);
    QDir folder(cache);
    for (const QString& earlier : folder.entryList({name + "-*"}, QDir::Dirs | QDir::NoSymLinks)) {
        if (earlier != build) QDir(folder.filePath(earlier)).removeRecursively();
    }
    // Left by versions that kept no folder for each build.
    for (const QString& loose : folder.entryList({"*.qmlc", "*.jsc"}, QDir::Files)) folder.remove(loose);
    return folder.filePath(build);
}

}  // namespace Resources
