#pragma once

// How much is measured.
struct Effort {
    int starts;
    int playedHands;
    int warmHands;
    int allHands;
    int idleSeconds;
};

// Each returns its figure and says on standard error what lies behind it.
double StartRatio(const Effort& effort);
double TableMegabytes(const Effort& effort);
double GrowthPercent(const Effort& effort);
double FrameMilliseconds(const Effort& effort);
double IdlePercent(const Effort& effort);
double LoginIdlePercent(const Effort& effort);
