#pragma once

// The suits, and every number but the ace's, which may be high or low.
struct CardNumbers {
    static constexpr int CARD_TYPE_CLUBS = 0;
    static constexpr int CARD_TYPE_DIAMONDS = 1;
    static constexpr int CARD_TYPE_HEARTS = 2;
    static constexpr int CARD_TYPE_SPADES = 3;

    static constexpr int CARD_2 = 2;
    static constexpr int CARD_3 = 3;
    static constexpr int CARD_4 = 4;
    static constexpr int CARD_5 = 5;
    static constexpr int CARD_6 = 6;
    static constexpr int CARD_7 = 7;
    static constexpr int CARD_8 = 8;
    static constexpr int CARD_9 = 9;
    static constexpr int CARD_10 = 10;
    static constexpr int CARD_J = 11;
    static constexpr int CARD_Q = 12;
    static constexpr int CARD_K = 13;
};
