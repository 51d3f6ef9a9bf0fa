#include "platform/engine/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <stdexcept>

namespace Resources {

std::optional<QString> LoadText(const QString& path) {
    for (const char* ending : {".xml", ".txt"}) {
        if (QFile file(":/" + path + ending); file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    }
    return std::nullopt;
}

QUrl SoundUrl(const QString& name) {
    return QUrl("qrc:/sounds/" + name + ".wav");
}

QUrl FindQml(const QString& kind, const QString& name) {
    const QString tail = "/" + kind + "/" + name + ".qml";
    for (QDirIterator files(":/qml", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (const QString file = files.next(); file.endsWith(tail)) return QUrl("qrc" + file);
    }
    throw std::runtime_error("No resource " + tail.toStdString());
}

}  // namespace Resources
