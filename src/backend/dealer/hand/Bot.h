#pragma once

#include "backend/dealer/hand/Hand.h"

namespace backend {

// All that a bot may know on its turn: what lies open on the table, and its own cards once it has looked at them.
struct BotView {
    Hand::Player self;
    Variation variation;
    TableLimits limits;
    StakeBounds bounds;
    int rivals = 0;
    int previous = kNoPosition;

    static BotView Of(const Hand& hand, int position);
};

// The play of one bot in one hand.
class Bot {
public:
    // Always a legal move, and a pack only once it has seen. After Kind::See it is still the bot's turn.
    Move Play(const BotView& view, Random& random);
    bool AcceptsSideShow(const BotView& view, Random& random);

private:
    Move PlayBlind(const BotView& view, Random& random) const;
    Move PlaySeen(const BotView& view, Random& random);
    // The chance, in percent, of beating one unknown hand.
    int Strength(const BotView& view, Random& random);

    std::optional<int> strength_;
};

}  // namespace backend
