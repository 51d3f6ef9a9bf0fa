#pragma once

// A seat is BLIND or SEEN; the others only label the move that is reported to the dealer.
enum class ChaalType { BLIND = 0, SEEN = 1, SHOW = 2, SIDE_SHOW = 3, HAMMER = 4 };
