/*
 * Holds one text for each of eight kinds of table. GameType numbers these kinds too, but its NONE,
 * LOWER_JOKER and UPPER_JOKER have no text here.
 */
#pragma once

#include <QString>

// The prefixes of lobby names.
struct TableName {
    static inline const QString NORMAL_TABLE = QStringLiteral("normal_table11");
    static inline const QString OPEN_TABLE = QStringLiteral("open_table11");
    static inline const QString PRIVATE_TABLE = QStringLiteral("private_table11");
    static inline const QString JOKER_TABLE = QStringLiteral("joker_table11");
    static inline const QString MUFLIS_TABLE = QStringLiteral("muflis_table11");
    static inline const QString AK47_TABLE = QStringLiteral("ak47_table11");
    static inline const QString HUKUM_TABLE = QStringLiteral("hukum_table11");
    // Lacks the _table part that the others have, so these texts cannot be built from one pattern.
    static inline const QString VARIATION_TABLE = QStringLiteral("variation11");
};
