#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// In milliseconds: the time that this share of the times does not exceed. It reorders them.
inline double Percentile(std::vector<std::chrono::steady_clock::duration>& times, double share) {
    const auto nth = times.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, nth);
    return std::chrono::duration<double, std::milli>(*nth).count();
}
