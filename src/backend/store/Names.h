#pragma once

#include <QString>

namespace backend {

// The form in which two user names that a player would read as one are equal: compatibility-normalised and fully case
// folded, with the invisible characters that change nothing on screen removed. "Élan", "élan" typed with a combining
// accent, "ÉLAN" and "ＥＬＡＮ" all give "élan"; "Straße" and "STRASSE" give "strasse".
QString NameKey(const QString& name);

}  // namespace backend
