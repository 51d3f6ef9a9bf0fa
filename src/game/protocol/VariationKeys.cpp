/*
 * Translates between variation keys and GameType through one map, searched by key in ToGameType
 * and by value in Of.
 */
#include "game/protocol/VariationKeys.h"

#include <QMap>

namespace {

const QMap<QString, GameType> kTypes{
    {VariationKeys::kHukum, GameType::HUKUM},
    {VariationKeys::kMuflis, GameType::MUFLIS_TABLE},
    {VariationKeys::kAk47, GameType::AK47_TABLE},
    {VariationKeys::kLowerJoker, GameType::LOWER_JOKER},
    {VariationKeys::kUpperJoker, GameType::UPPER_JOKER},
};

}  // namespace

std::optional<GameType> VariationKeys::ToGameType(const QString& key) {
    return kTypes.contains(key) ? std::optional(kTypes[key]) : std::nullopt;
}

QString VariationKeys::Of(GameType type) {
    // Each type stands in the map once, so the answer is unambiguous.
    return kTypes.key(type);
}
