/*
 * Feeds betting situations to StakeBounds::For and compares the minimum, maximum and offered stake
 * as one line of text, which also fixes the number of decimals.
 */
#include "game/rules/StakeBounds.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNone = -1, kBlind = 0, kSeen = 1;

// A blind player owes half of a seen stake: after 301 the minimum is 150.5 and the maximum twice
// that. The own last stake is a floor, so after 300 it is 200, not 150. The limit caps both ends,
// and an unknown last kind gives zeros. With 150 chips the double of 100 is out of reach, so only
// 100 is offered.
TEST(StakeBounds, FollowTheLastStakeTheLimitAndTheChips) {
    // Own kind, chips, own last stake, last kind, last stake, boot, limit; then minimum, maximum and most offered.
    const std::vector<std::pair<StakeSituation, std::string>> cases{
        {{kBlind, 10'000, -1, kNone, -1, 100, -1}, "100 10000 10000"},
        {{kBlind, 10'000, -1, kNone, -1, 100, 1600}, "100 200 200"},
        {{kSeen, 10'000, -1, kNone, -1, 100, 1600}, "200 400 400"},
        {{kSeen, 10'000, -1, kBlind, 200, 100, 300}, "300 300 300"},
        {{kSeen, 10'000, -1, kSeen, 250, 100, 1600}, "250 500 500"},
        {{kBlind, 10'000, 200, kSeen, 300, 100, 1600}, "200 400 400"},
        {{kBlind, 10'000, -1, kSeen, 301, 100, 1600}, "150.5 301.0 301.0"},
        {{kBlind, 10'000, -1, 2, 300, 100, 1600}, "0 0 0"},
        {{kBlind, 200, -1, kNone, -1, 100, 1600}, "100 200 200"},
        {{kBlind, 150, -1, kNone, -1, 100, 1600}, "100 100 100"},
        {{kBlind, 80, -1, kNone, -1, 100, 1600}, "100 200 100"},
    };
    for (const auto& [situation, expected] : cases) {
        const StakeBounds bounds = StakeBounds::For(situation);
        const QStringList texts{bounds.minimum.ToString(), bounds.maximum.ToString(), bounds.offered.ToString()};
        EXPECT_EQ(texts.join(' ').toStdString(), expected);
    }
}

}  // namespace
