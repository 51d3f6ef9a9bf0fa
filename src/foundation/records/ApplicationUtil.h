/*
 * Holds the platform's name as a fixed string, not one detected at run time.
 */
#pragma once

#include <QString>

struct ApplicationUtil {
    static inline const QString platform = QStringLiteral("Android");
};
