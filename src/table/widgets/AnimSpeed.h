#pragma once

// The table's flight speeds, in canvas units a second.
struct AnimSpeed {
    static constexpr int CARD_MOVE_SPEED = 2500;
    static constexpr int CHAAL_MOVE_SPEED = 700;
    static constexpr int SHOW_VIEW_SPEED = 1000;
    static constexpr int HAMMER_SPEED = 1000;
    static constexpr int POT_SPEED = 500;
};
