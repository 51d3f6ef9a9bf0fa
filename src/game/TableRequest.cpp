/*
 * Builds the lobby name for the table wanted and picks the limits for its kind from the rules
 * passed in.
 */
#include "game/TableRequest.h"

#include <algorithm>

#include "game/protocol/PublicLobby.h"

namespace {

constexpr std::size_t kOpenTableRow = 1;

JsonUtils::TableInfo PlayNowLimits(int boot, const std::vector<JsonUtils::TableInfo>& rules) {
    const auto row = std::ranges::find_if(rules, [boot](const JsonUtils::TableInfo& candidate) {
        // A BootAmount that isn't a number parses to none, which equals no Decimal, so the row is
        // passed over.
        return candidate.TableType == "Play Now" && Decimal::TryParse(candidate.BootAmount) == Decimal(boot);
    });
    JsonUtils::TableInfo limits = row == rules.end() ? JsonUtils::TableInfo() : *row;
    // Set even without a matching row: a boot of 200 then gives "200" and leaves the other limits
    // at their defaults.
    limits.BootAmount = QString::number(boot);
    return limits;
}

}  // namespace

TableRequest TableRequest::For(GameType kind, int boot, bool practice, const std::vector<JsonUtils::TableInfo>& rules) {
    TableRequest request;
    request.lobbyName = PublicLobby{kind, boot, practice}.Name();
    if (kind == GameType::NORMAL_TABLE || kind == GameType::VARIATION) {
        request.limits = PlayNowLimits(boot, rules);
    } else if (kind == GameType::OPEN_TABLE && rules.size() > kOpenTableRow) {
        // Row 1 is the second, hence the check for at least two rows.
        request.limits = rules[kOpenTableRow];
    }
    return request;
}
