#pragma once

#include "platform/json/Json.h"

// How a hand ranks, and what it won.
struct CardWinner {
    int WinType = 0;     // 1 trail, 2 pure sequence, 3 sequence, 4 colour, 5 pair, 6 high card
    int TotalIndex = 0;  // the sum of the three numbers
    int Position = 0;
    int HighCardNumber = 0;
    int MidCardNumber = 0;
    Decimal PlayerWonChips;
    int PotNumber = 0;  // 0 is the main pot
    QString WinReason;

    // The reason given when nobody had to show cards.
    static inline const QString kAllPlayerFold = QStringLiteral("All Player Fold");

    CardWinner() = default;
    CardWinner(int winType, int totalIndex) : WinType(winType), TotalIndex(totalIndex) {}

    JSON_RECORD(CardWinner, WinType, TotalIndex, Position, HighCardNumber, MidCardNumber, PlayerWonChips, PotNumber,
                WinReason)
};
