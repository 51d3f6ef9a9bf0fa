/*
 * Splits what the seats of one hand have staked into pots, and a pot into shares. Each distinct
 * amount at which a seat went all in closes one layer, and what lies above the highest forms a
 * last, open one. The chips of packed seats stay in the pots, but without a claim.
 */
#include "backend/dealer/hand/Pots.h"

#include <algorithm>
#include <optional>
#include <set>

namespace backend {
namespace {

using Standing = Contribution::Standing;

constexpr int kShareDecimals = 2;

// The chips that lie above `floor` and, where there is a cap, up to it.
Pot Layer(std::span<const Contribution> contributions, const Decimal& floor, const std::optional<Decimal>& cap) {
    Pot pot;
    for (const Contribution& each : contributions) {
        if (each.chips > floor) pot.chips += std::min(each.chips, cap.value_or(each.chips)) - floor;
        // A seat still playing may have paid less than the floor, as blind seats do, and contends
        // all the same; an all-in seat contends only in the layers its own chips reach.
        if (each.standing == Standing::Playing || (each.standing == Standing::AllIn && each.chips > floor)) {
            pot.contenders.push_back(each.position);
        }
    }
    return pot;
}

}  // namespace

std::vector<Pot> BuildPots(std::span<const Contribution> contributions) {
    std::set<Decimal> caps;
    for (const Contribution& each : contributions) {
        if (each.standing == Standing::AllIn) caps.insert(each.chips);
    }

    std::vector<Pot> pots;
    Decimal floor;
    for (const Decimal& cap : caps) {
        // With one seat all in for 10 and two playing at 30 each, this layer holds 30 for three
        // contenders and the top one 40 for two.
        pots.push_back(Layer(contributions, floor, cap));
        floor = cap;
    }
    Pot top = Layer(contributions, floor, std::nullopt);
    if (!pots.empty() && (top.contenders.empty() || top.chips == 0)) {
        // Only packed seats reached this high, and they have given up their claim.
        pots.back().chips += top.chips;
    } else {
        pots.push_back(std::move(top));
    }
    return pots;
}

Decimal UnmatchedChips(std::span<const Contribution> contributions, int position) {
    Decimal own;
    Decimal matched;
    for (const Contribution& each : contributions) {
        if (each.position == position) {
            if (each.standing == Standing::Packed) return 0;
            own = each.chips;
        } else {
            if (each.standing == Standing::Playing) return 0;
            matched = std::max(matched, each.chips);
        }
    }
    return own > matched ? own - matched : 0;
}

std::vector<Decimal> ShareOut(const Decimal& chips, int winners) {
    const Decimal share = (chips / winners).Truncate(kShareDecimals).Normalized();
    std::vector<Decimal> shares(winners, share);
    // Truncating can leave a remainder: 100 among three gives 33.34, 33.33 and 33.33. There must
    // be at least one winner.
    shares.front() = (chips - share * (winners - 1)).Normalized();
    return shares;
}

}  // namespace backend
