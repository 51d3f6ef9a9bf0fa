#pragma once

#include <QSize>
#include <string>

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
// Resident on the login screen, in a window of 1280 x 720 and of 3840 x 2160.
double LoginMegabytes(const Effort& effort);
double LoginMegabytes4k(const Effort& effort);
// Resident in a process, by its number in /proc.
double ResidentMegabytes(const std::string& process = "self");
// Resident in a bare Qt Quick window of that size at its first frame, which the login's figures are read against.
double BareWindowMegabytes(QSize window);
