/*
 * Runs a table of game kinds, boots and practice flags through TableRequest::For, and compares the
 * lobby name and the limits sent with it. Each name that is not empty must also survive
 * PublicLobby::Parse unchanged.
 */
#include "game/TableRequest.h"

#include "game/protocol/PublicLobby.h"
#include "support/stage/Stage.h"

TEST(TableRequest, NamesTheLobbyAndTakesTheLimits) {
    const std::vector<JsonUtils::TableInfo> rules{
        {.TableType = "Other", .BootAmount = "500", .MaxChaal = "1"},
        {.TableType = "Play Now", .BootAmount = "100", .MaxChaal = "12800"},
        {.TableType = "Play Now", .BootAmount = "500", .MaxChaal = "64000"},
    };
    const struct {
        GameType kind;
        int boot;
        bool practice;
        QString lobby, bootSent, chaalLimit;
    } cases[] = {
        {GameType::NORMAL_TABLE, 500, true, "normal_table11500Practice", "500", "64000"},
        {GameType::NORMAL_TABLE, 7, false, "normal_table117", "7", ""},
        {GameType::VARIATION, 100, false, "variation11100", "100", "12800"},
        {GameType::OPEN_TABLE, 500, false, "open_table11500", "100", "12800"},
        {GameType::HUKUM, 0, false, "hukum_table110", "", ""},
        {GameType::LOWER_JOKER, 100, false, "", "", ""},
    };
    for (const auto& expected : cases) {
        const TableRequest request = TableRequest::For(expected.kind, expected.boot, expected.practice, rules);
        EXPECT_EQ(request.lobbyName, expected.lobby);
        // A kind without a lobby yields an empty name, and its limits are not checked.
        if (expected.lobby.isEmpty()) continue;
        EXPECT_EQ(PublicLobby::Parse(expected.lobby).value().Name(), expected.lobby);
        EXPECT_EQ(request.limits.BootAmount, expected.bootSent) << expected.lobby.toStdString();
        EXPECT_EQ(request.limits.MaxChaal, expected.chaalLimit) << expected.lobby.toStdString();
    }
    // An open table takes the first "Play Now" row whatever the boot asked for, so with no rules
    // it has nothing to send.
    EXPECT_EQ(TableRequest::For(GameType::OPEN_TABLE, 100, false, {}).limits.BootAmount, "");
}
