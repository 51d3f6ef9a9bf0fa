// Puts the kit's QML files into the TeenPatti module, beside the C++ types that they dress.

#include <QDir>
#include <QFont>

#include "platform/engine/QmlTypes.h"

namespace {

[[maybe_unused]] const bool kRegistered = AddQmlRegistration([] {
    for (const QString family : {"Noto Sans", "Noto Serif"}) {
        QFont::insertSubstitutions(family, {family + " Devanagari", family + " Gujarati", family + " Bengali"});
    }
    for (const QFileInfo& file : QDir(":/qml/platform/ui").entryInfoList({"*.qml"})) {
        const QUrl url("qrc" + file.filePath());
        const QByteArray name = file.baseName().toUtf8();
        if (name == "Theme") {
            qmlRegisterSingletonType(url, kQmlModule, 1, 0, name);
        } else {
            qmlRegisterType(url, kQmlModule, 1, 0, name);
        }
    }
});

}  // namespace
