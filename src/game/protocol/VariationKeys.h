#pragma once

#include <QString>
#include <optional>

#include "foundation/records/GameType.h"

// The variations of a dealer's-choice table, as VARIATION_SELECTED and VARIATION_INFORM name them.
struct VariationKeys {
    static inline const QString kHukum = QStringLiteral("hukum_table");
    static inline const QString kMuflis = QStringLiteral("muflis_table");
    static inline const QString kAk47 = QStringLiteral("ak47_table");
    static inline const QString kLowerJoker = QStringLiteral("smallest_card_joker_table");
    static inline const QString kUpperJoker = QStringLiteral("highest_card_joker_table");

    static std::optional<GameType> ToGameType(const QString& key);
    // Empty for a kind of table that cannot be chosen.
    static QString Of(GameType type);
};
