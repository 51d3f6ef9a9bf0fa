#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The files compiled into the program, by path and without their endings. Drawings are loaded by Picture.
namespace Resources {

// LoadText("Lang/lang")
std::optional<QString> LoadText(const QString& path);
// SoundUrl("click")
QUrl SoundUrl(const QString& name);
// FindQml("scenes", "login_scene"); throws when no folder has it.
QUrl FindQml(const QString& kind, const QString& name);

// Where Qt is to keep what it compiles of the QML files for the program at that path as it is now, in a folder of the
// cache's for each build; those of the program's earlier builds are removed. Qt takes a compiled file as good while its
// QML keeps its date, though the C++ types that it sets may have changed since, and then it sets the wrong properties.
QString QmlCacheFolder(const QString& program, const QString& cache);

}  // namespace Resources
