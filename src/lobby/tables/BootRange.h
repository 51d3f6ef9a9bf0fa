#pragma once

#include <optional>

#include "platform/decimal/Decimal.h"

// The boots that a private table may have.
struct BootRange {
    Decimal least;
    Decimal most;
    Decimal step;

    // From the common data; none when it has no usable range.
    static std::optional<BootRange> Stored();
};
