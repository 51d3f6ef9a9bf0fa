#pragma once

// The numbers travel and are stored.
enum class GameType {
    NONE = 0,
    NORMAL_TABLE = 1,
    OPEN_TABLE = 2,
    PRIVATE_TABLE = 3,
    JOKER_TABLE = 4,
    MUFLIS_TABLE = 5,
    AK47_TABLE = 6,
    HUKUM = 7,
    VARIATION = 8,
    LOWER_JOKER = 9,
    UPPER_JOKER = 10,
};
