#pragma once

#include <QString>

// The two room properties and the player property that the dealer writes.
struct TableProperties {
    static inline const QString kPotValue = QStringLiteral("PotValue");
    static inline const QString kBotProperties = QStringLiteral("BotProperties");
    static inline const QString kProfile = QStringLiteral("profile");
};
