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

}  // namespace Resources
