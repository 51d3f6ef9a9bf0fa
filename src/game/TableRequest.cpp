#include "game/TableRequest.h"

#include <algorithm>
#include <map>

#include "foundation/records/TableName.h"

namespace {

constexpr std::size_t kOpenTableRow = 1;
const QString kPracticeSuffix = "Practice";

const std::map<GameType, QString>& PublicPrefixes() {
    static const std::map<GameType, QString> prefixes{
        {GameType::NORMAL_TABLE, TableName::NORMAL_TABLE}, {GameType::OPEN_TABLE, TableName::OPEN_TABLE},
        {GameType::JOKER_TABLE, TableName::JOKER_TABLE},   {GameType::MUFLIS_TABLE, TableName::MUFLIS_TABLE},
        {GameType::AK47_TABLE, TableName::AK47_TABLE},     {GameType::HUKUM, TableName::HUKUM_TABLE},
        {GameType::VARIATION, TableName::VARIATION_TABLE},
    };
    return prefixes;
}

QString LobbyOf(GameType kind, int boot) {
    return PublicPrefixes().contains(kind) ? PublicPrefixes().at(kind) + QString::number(boot) : QString();
}

JsonUtils::TableInfo PlayNowLimits(int boot, const std::vector<JsonUtils::TableInfo>& rules) {
    const auto row = std::ranges::find_if(rules, [boot](const JsonUtils::TableInfo& candidate) {
        return candidate.TableType == "Play Now" && Decimal::TryParse(candidate.BootAmount) == Decimal(boot);
    });
    JsonUtils::TableInfo limits = row == rules.end() ? JsonUtils::TableInfo() : *row;
    limits.BootAmount = QString::number(boot);
    return limits;
}

}  // namespace

TableRequest TableRequest::For(GameType kind, int boot, bool practice, const std::vector<JsonUtils::TableInfo>& rules) {
    TableRequest request;
    request.lobbyName = LobbyOf(kind, boot) + (practice ? kPracticeSuffix : QString());
    if (kind == GameType::NORMAL_TABLE || kind == GameType::VARIATION) {
        request.limits = PlayNowLimits(boot, rules);
    } else if (kind == GameType::OPEN_TABLE && rules.size() > kOpenTableRow) {
        request.limits = rules[kOpenTableRow];
    }
    return request;
}

std::pair<GameType, int> TableRequest::KindAndBootOf(QString lobbyName) {
    if (lobbyName.startsWith(TableName::PRIVATE_TABLE)) return {GameType::PRIVATE_TABLE, 0};
    for (const auto& [kind, prefix] : PublicPrefixes()) {
        if (lobbyName.startsWith(prefix)) return {kind, lobbyName.remove(prefix).remove(kPracticeSuffix).toInt()};
    }
    return {GameType::NONE, 0};
}
