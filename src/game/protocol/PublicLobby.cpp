/*
 * Turns a public lobby's name into kind, boot and practice flag, and back. Both ways share the
 * prefix map, so a new kind needs just one entry there.
 */
#include "game/protocol/PublicLobby.h"

#include <map>

#include "foundation/records/TableName.h"

namespace {

const QString kPracticeSuffix = QStringLiteral("Practice");

const std::map<GameType, QString> kPrefixes{
    {GameType::NORMAL_TABLE, TableName::NORMAL_TABLE}, {GameType::OPEN_TABLE, TableName::OPEN_TABLE},
    {GameType::JOKER_TABLE, TableName::JOKER_TABLE},   {GameType::MUFLIS_TABLE, TableName::MUFLIS_TABLE},
    {GameType::AK47_TABLE, TableName::AK47_TABLE},     {GameType::HUKUM, TableName::HUKUM_TABLE},
    {GameType::VARIATION, TableName::VARIATION_TABLE},
};

}  // namespace

std::optional<PublicLobby> PublicLobby::Parse(const QString& name) {
    for (const auto& [kind, prefix] : kPrefixes) {
        // The first matching prefix in GameType order wins, so one prefix must not begin another.
        if (!name.startsWith(prefix)) continue;
        const bool practice = name.endsWith(kPracticeSuffix);
        // An empty or non-numeric remainder gives boot 0, since toInt returns 0 on failure.
        const QString boot = name.sliced(prefix.size()).chopped(practice ? kPracticeSuffix.size() : 0);
        return PublicLobby{kind, boot.toInt(), practice};
    }
    return std::nullopt;
}

QString PublicLobby::Name() const {
    const QString table = kPrefixes.contains(kind) ? kPrefixes.at(kind) + QString::number(boot) : QString();
    return practice ? table + kPracticeSuffix : table;
}
