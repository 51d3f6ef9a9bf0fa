#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace backend {

inline constexpr std::int64_t kNoLimit = -1;
inline constexpr int kSeatCount = 7;

struct TableLimits {
    std::int64_t boot = 0;
    std::int64_t maxBlind = 0;
    std::int64_t maxChaal = kNoLimit;
    std::int64_t maxPot = kNoLimit;
};

inline constexpr std::int64_t kBlindTurns = 4;
inline constexpr std::int64_t kChaalLimitInBoots = 128;
inline constexpr std::int64_t kPotLimitInBoots = 1024;

constexpr TableLimits LimitsForBoot(std::int64_t boot) {
    return {boot, kBlindTurns, boot * kChaalLimitInBoots, boot * kPotLimitInBoots};
}

// The classic and the dealer's-choice tables, in the order in which clients list them.
inline constexpr std::array kPlayNowTables{LimitsForBoot(50), LimitsForBoot(100), LimitsForBoot(500),
                                           LimitsForBoot(1000), TableLimits{5000, kBlindTurns}};

// The open, joker, muflis, AK47 and hukum tables: clients take the second row for them.
inline constexpr TableLimits kFixedTable = kPlayNowTables[1];

constexpr std::optional<TableLimits> PlayNowLimits(std::int64_t boot) {
    for (const TableLimits& table : kPlayNowTables) {
        if (table.boot == boot) return table;
    }
    return std::nullopt;
}

inline constexpr std::int64_t kMinPrivateBoot = 100;
inline constexpr std::int64_t kMaxPrivateBoot = 1000;
inline constexpr std::int64_t kPrivateBootStep = 100;

constexpr std::optional<TableLimits> PrivateLimits(std::int64_t boot) {
    if (boot < kMinPrivateBoot || boot > kMaxPrivateBoot) return std::nullopt;
    return LimitsForBoot(boot);
}

}  // namespace backend
