/*
 * Chooses a bot's moves from a BotView, which copies what it needs out of a Hand. Play goes to
 * PlayBlind until the bot has looked and to PlaySeen afterwards, where a sampled chance of winning
 * is weighed against a threshold that rises with turns and stakes. The sampled strength is kept in
 * the Bot, so one object must not be carried over to another hand.
 */
#include "backend/dealer/hand/Bot.h"

#include <algorithm>

#include "game/rules/CardGenerator.h"

namespace backend {
namespace {

using Kind = Move::Kind;

constexpr int kCertain = 100;

// A small sample misjudges a hand a little, as a person does.
constexpr int kSampleHands = 25;

// Chances, in percent.
constexpr int kLookAtOnce = 15;
constexpr int kLookPerBlindTurn = 25;
constexpr int kBlindRaise = 15;
constexpr int kBluff = 12;
constexpr int kStrongRaise = 60;
constexpr int kAcceptsAnyway = 45;

// Judgements of the chance of winning, in percent.
constexpr int kWorthACall = 20;
constexpr int kCautionPerTurn = 9;
constexpr int kCautionPerDoubling = 3;
constexpr int kNeverPacked = 85;
constexpr int kStrong = 75;
constexpr int kWantsSideShow = 45;

// Stakes, in boots.
constexpr int kDearForBlind = 8;
constexpr int kHighestBlindRaise = 4;
constexpr int kHighestRaise = 32;

constexpr int kStrongTurnsBeforeShow = 3;

bool Chance(Random& random, int percent) {
    return random.Below(kCertain) < percent;
}

Move Staking(Kind kind, const BotView& view, const Decimal& stake) {
    return {kind, view.self.position, stake, view.self.seen, view.previous};
}

// Doubles the minimum if the offer and the cap allow it. With a boot of 10 and a cap of 4 boots,
// 20 can become 40, but 40 stays at 40.
Decimal Raised(const BotView& view, int mostBoots) {
    const Decimal doubled = view.bounds.minimum * 2;
    return doubled <= view.bounds.offered && doubled <= view.limits.boot * mostBoots ? doubled : view.bounds.minimum;
}

// Counts from two boots up: a boot of 10 gives 2 for a minimum of 80 and 0 for 20. The boot must
// be above zero for the loop to end.
int Doublings(const BotView& view) {
    int doublings = 0;
    for (Decimal stake = view.limits.boot * 2; stake < view.bounds.minimum; stake += stake) ++doublings;
    return doublings;
}

}  // namespace

BotView BotView::Of(const Hand& hand, int position) {
    const Hand::Player& self = hand.At(position);
    return {self,
            hand.GetVariation(),
            hand.Limits(),
            hand.BoundsOf(self),
            hand.PlayersLeft() - 1,
            hand.PreviousOf(position)};
}

Move Bot::Play(const BotView& view, Random& random) {
    return view.self.seen ? PlaySeen(view, random) : PlayBlind(view, random);
}

Move Bot::PlayBlind(const BotView& view, Random& random) const {
    const bool mustLook =
        view.self.blindTurns == view.limits.maxBlind || view.bounds.minimum >= view.limits.boot * kDearForBlind;
    // After three blind turns the chance is 90 percent, and after four the look is certain. At
    // maxBlind it is forced, since Hand refuses another blind stake.
    if (mustLook || Chance(random, kLookAtOnce + kLookPerBlindTurn * view.self.blindTurns)) {
        return {Kind::See, view.self.position};
    }
    return Staking(Kind::Chaal, view,
                   Chance(random, kBlindRaise) ? Raised(view, kHighestBlindRaise) : view.bounds.minimum);
}

Move Bot::PlaySeen(const BotView& view, Random& random) {
    int winning = kCertain;
    // Rivals are treated as independent: a strength of 80 gives 80 against one and 64 against two.
    for (int rival = 0; rival < view.rivals; ++rival) winning = winning * Strength(view, random) / kCertain;

    // The longer and the dearer a hand gets, the better the rivals' cards are likely to be.
    const int needed = kWorthACall + kCautionPerTurn * view.self.seenTurns + kCautionPerDoubling * Doublings(view);
    if (winning < std::min(needed, kNeverPacked) && !Chance(random, kBluff)) return {Kind::Pack, view.self.position};

    const bool strong = winning >= kStrong;
    // Against a last rival, a strong hand goes on staking until three seen turns are behind it;
    // others ask for the show after one.
    if (view.rivals == 1 && view.self.seenTurns >= (strong ? kStrongTurnsBeforeShow : 1)) {
        return Staking(Kind::Show, view, view.bounds.minimum);
    }
    const bool raises = strong && Chance(random, kStrongRaise);
    return Staking(Kind::Chaal, view, raises ? Raised(view, kHighestRaise) : view.bounds.minimum);
}

bool Bot::AcceptsSideShow(const BotView& view, Random& random) {
    return Strength(view, random) >= kWantsSideShow || Chance(random, kAcceptsAnyway);
}

int Bot::Strength(const BotView& view, Random& random) {
    if (!strength_) {
        const CardGenerator::Draw draw = [&random](int bound) { return random.Below(bound); };
        int beaten = 0;
        for (int sample = 0; sample < kSampleHands; ++sample) {
            const auto cards = view.variation.FinalCards(CardGenerator::Shuffle(1, draw).front());
            // A tie counts as beaten, so 18 hands beaten or equalled out of 25 give 72.
            if (view.variation.Compare(view.self.rank, CardGenerator::GetWinner(cards, 0)) >= 0) ++beaten;
        }
        strength_ = beaten * kCertain / kSampleHands;
    }
    return *strength_;
}

}  // namespace backend
