#pragma once

#include <QString>

// Ranks a hand without any of the game's own code, by trying every card in the place of each wild one.
// It takes cards, mode and joker as a recorded hand names them. The winning hand has the greater score.
int BruteScore(const QString& cards, const QString& mode = "Classic", const QString& joker = {});
