#pragma once

#include <QString>

namespace backend {

// With the code, a private table's number and its room's name. No other room may start so.
inline const QString kPrivateRoomPrefix = QStringLiteral("private_");

}  // namespace backend
