#pragma once

#include "platform/decimal/Decimal.h"

// What a seat's stake depends on. Kinds are ChaalType numbers; -1 is none, or no limit.
struct StakeSituation {
    int ownKind = 0;
    Decimal chips;
    Decimal ownPreviousStake = -1;
    int previousKind = -1;
    Decimal previousStake = -1;
    Decimal boot;
    Decimal chaalLimit = -1;
};

// A seat with fewer chips than the minimum is all in.
struct StakeBounds {
    static constexpr int kHammerCost = 15;

    Decimal minimum;
    Decimal maximum;
    // The most that the stepper offers.
    Decimal offered;

    static StakeBounds For(const StakeSituation& situation);
};
