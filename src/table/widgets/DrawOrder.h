#pragma once

// The index among its siblings that draws an object over everything else on the table.
inline constexpr int kAboveTheTable = 26;
