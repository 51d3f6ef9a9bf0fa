/*
 * Checks the rules of a single hand and the choices of a bot with no server, clock or ledger. Deal
 * sets up a hand from written cards, Play makes moves that must be accepted, Try returns the
 * objection to one move, and Winnings reads the result by position. The hand keeps all the state,
 * so each test is a script of moves whose order decides whose turn it is.
 */
#include "backend/dealer/hand/Hand.h"

#include <gtest/gtest.h>

#include "backend/dealer/hand/Bot.h"
#include "support/player/CardText.h"

namespace backend {
namespace {

using enum Move::Kind;

// With these limits a player has two blind turns, and one who has seen may stake at most 800.
constexpr TableLimits kLimits{.boot = 100, .maxBlind = 2, .maxChaal = 800, .maxPot = 3000};
// Three cards for each position in turn: a trail, a pair and a high card, so the lower position
// wins.
const QString kFalling = "Ac Ad Ah  Kc Kd 2h  9c 7d 4h";
// All three hold 9, 7 and 4 in mixed suits, so no hand beats another.
const QString kEqual = "9c 7d 4h  9d 7h 4s  9h 7s 4c";

// Positions count from 0, and position 0 plays first.
Hand Deal(const QString& cards, const std::vector<Decimal>& chips = {5000, 5000, 5000}, TableLimits limits = kLimits) {
    // The number of chip entries sets the number of players, and the size before each push is that
    // player's position. The boot is taken as part of the deal: three players and a stake of 200
    // make a pot of 500.
    std::vector<Hand::Player> players;
    for (const Decimal& each : chips) players.push_back({static_cast<int>(players.size()), each, 15});
    return {limits, GameType::NORMAL_TABLE, players, kSeatCount - 1, Cards(cards)};
}

// An accepted move changes the hand, and its outcome is dropped here; nullopt only says that there
// was no objection.
std::optional<Objection> Try(Hand& hand, const Move& move) {
    const Outcome outcome = hand.Apply(move);
    return std::holds_alternative<Objection>(outcome) ? std::optional(std::get<Objection>(outcome)) : std::nullopt;
}

// A failed assertion leaves this function but not the test that called it, so later checks may
// fail as well. The pointer difference is the index of the refused move.
void Play(Hand& hand, std::initializer_list<Move> moves) {
    for (const Move& move : moves) ASSERT_EQ(Try(hand, move), std::nullopt) << "move " << &move - moves.begin();
}

std::vector<Decimal> Winnings(const Hand& hand) {
    std::vector<Decimal> won;
    for (const Hand::Player& player : hand.Players()) won.push_back(player.won);
    return won;
}

TEST(Hand, ObjectsToEachBadMoveAndChangesNothing) {
    Hand hand = Deal(kFalling);
    Play(hand, {{Chaal, 0, 200}, {See, 1}});
    using enum Objection;
    // Position 1 has seen after a blind stake of 200, so it owes at least 400, twice as much. The
    // stake a hair above 400 lies between the bounds and is refused all the same.
    const std::vector<std::pair<Move, Objection>> cases{
        {{Chaal, 2, 200}, OutOfTurn},
        {{Pack, 0}, OutOfTurn},
        {{AcceptSideShow, 0}, OutOfTurn},
        {{Chaal, 5, 400, true}, NotInHand},
        {{See, 1}, Repeated},
        {{Chaal, 1, 200, false}, WrongKind},
        {{Chaal, 1, 399, true}, StakeOutOfBounds},
        {{Chaal, 1, 801, true}, StakeOutOfBounds},
        {{Chaal, 1, Decimal::Parse("400.00000000000000000000001"), true}, StakeOutOfBounds},
        {{Show, 1, 400, true, 0}, NotOffered},
        {{SideShow, 1, 400, true, 0}, NotOffered},
        {{Hammer, 1, 400, true, 2}, WrongTarget},
    };
    // All cases run against the same hand, so a refused move that changed something would show in
    // a later case, in the pot or in the turn.
    for (const auto& [move, objection] : cases) EXPECT_EQ(Try(hand, move), objection) << static_cast<int>(move.kind);
    EXPECT_EQ(hand.PotTotal(), 500);
    EXPECT_EQ(hand.Turn(), 1);
}

TEST(Hand, BlindTurnsRunOut) {
    Hand hand = Deal(kFalling, {5000, 5000});
    Play(hand, {{Chaal, 0, 100}, {Chaal, 1, 100}, {Chaal, 0, 100}, {Chaal, 1, 100}});
    EXPECT_EQ(Try(hand, {Chaal, 0, 100}), Objection::WrongKind);
    Play(hand, {{See, 0}, {Chaal, 0, 200, true}});
}

// Half of the 300 staked by the player who has seen is 150, which is less than position 0's own
// last 200. The bounds still give 200 as the minimum, but 150 is taken.
TEST(Hand, AcceptsTheStakeOfAClientThatForgotItsOwnLastOne) {
    Hand hand = Deal(kFalling, {5000, 5000}, {100, 4, 300, kNoLimit});
    Play(hand, {{Chaal, 0, 200}, {See, 1}, {Chaal, 1, 300, true}});
    EXPECT_EQ(hand.BoundsOf(hand.At(0)).minimum, 200);
    Play(hand, {{Chaal, 0, 150}});
}

TEST(Hand, OnEqualHandsTheAskerLoses) {
    Hand hand = Deal(kEqual);
    // The pot grows from 300 to 500, 700 and 800. Position 1 loses its hammer and position 2 its
    // show, each on equal cards, which leaves it all to position 0.
    Play(hand, {{See, 0}, {See, 1}, {Chaal, 0, 200, true}, {Hammer, 1, 200, true, 0}, {Show, 2, 100, false, 0}});
    EXPECT_TRUE(hand.At(1).packed);
    EXPECT_EQ(Winnings(hand), (std::vector<Decimal>{800, 0, 0}));
}

// Three boots and two stakes of 100 reach the limit of 500, so the hand ends before position 2 has
// moved. A third is cut to 166.66, and the first winner gets the 0.02 left over.
TEST(Hand, ThePotLimitForcesAShowdownThatEqualHandsShare) {
    Hand hand = Deal(kEqual, {5000, 5000, 5000}, {100, 4, 800, 500});
    Play(hand, {{Chaal, 0, 100}, {Chaal, 1, 100}});
    const Decimal third = Decimal::Parse("166.66");
    EXPECT_EQ(Winnings(hand), (std::vector{Decimal::Parse("166.68"), third, third}));
}

TEST(Hand, AShortPlayerIsAllInAndSkippedAndTheStakeStaysUp) {
    Hand hand = Deal(kFalling, {150, 5000, 5000});
    Play(hand, {{Chaal, 0, 100}});
    EXPECT_EQ(hand.LastStake()->chips, 100);
    // The stakes come to 150, 700 and 300. Nobody matched the last 400, so it goes back; 450 is
    // open to position 0, and the other 300 only to position 1.
    Play(hand, {{Chaal, 1, 200}, {Chaal, 2, 200}, {Chaal, 1, 400}, {Pack, 2}});
    EXPECT_EQ(hand.At(1).returned, 400);
    EXPECT_EQ(Winnings(hand), (std::vector<Decimal>{450, 300, 0}));
}

// The boot leaves exactly 2000, so this all in is a full stake and position 1 still has to meet it
// before the cards are compared.
TEST(Hand, AFullAllInMustBeAnswered) {
    Hand hand = Deal(kFalling, {2100, 5000}, {100, 4});
    Play(hand, {{Chaal, 0, 2000}});
    EXPECT_EQ(hand.Turn(), 1);
    Play(hand, {{Chaal, 1, 2000}});
    EXPECT_EQ(Winnings(hand), (std::vector<Decimal>{4200, 0}));
}

// Position 1 asks and position 0 is asked. Whichever of them goes, the question lapses and the
// turn moves on to position 2.
TEST(Hand, ASideShowEndsWhenEitherPartyLeaves) {
    for (const int leaver : {0, 1}) {
        Hand hand = Deal(kFalling);
        Play(hand, {{See, 0}, {See, 1}, {Chaal, 0, 200, true}, {SideShow, 1, 200, true, 0}, {Leave, leaver}});
        EXPECT_EQ(hand.Asked(), std::nullopt);
        EXPECT_EQ(hand.Turn(), 2);
    }
}

// A wild card is replaced where it lies: in "Qs 3c 8s" the lowest card, in the middle, becomes As
// and makes three spades. With three equal sixes all of them are wild.
TEST(Hand, WildCardsStayInTheirDealtPlaces) {
    const std::vector<std::tuple<Variation, QString, QString>> cases{
        {{GameType::JOKER_TABLE}, "9h Th 2c", "9h Th Jh"}, {{GameType::JOKER_TABLE}, "9h 9d 9c", "9h 9d 9c"},
        {{GameType::HUKUM, 5}, "5c Kd 8h", "Ks Kd 8h"},    {{GameType::AK47_TABLE}, "4c 9d 7h", "9h 9d 9s"},
        {{GameType::LOWER_JOKER}, "Qs 3c 8s", "Qs As 8s"}, {{GameType::UPPER_JOKER}, "2s Qc 3d", "2s Ah 3d"},
        {{GameType::UPPER_JOKER}, "6s 6c 6d", "Ad Ah As"}, {{GameType::MUFLIS_TABLE}, "2s Qc 3d", "2s Qc 3d"},
    };
    for (const auto& [variation, dealt, best] : cases) {
        EXPECT_TRUE(variation.FinalCards(Cards(dealt)) == Cards(best)) << dealt.toStdString();
    }
}

// The fixed seed makes the counts the same in each run. Seeing needs no turn, so position 1 can be
// asked about its weak cards directly after the deal.
TEST(Bot, KeepsStrongHandsAndPacksWeakOnes) {
    SeededRandom random(1);
    std::array<int, 2> packs{};
    for (int trial = 0; trial < 100; ++trial) {
        for (const int position : {0, 1}) {
            Hand hand = Deal("Ac Ad Ah  5c 3d 2h  9c 7d 4h");
            Play(hand, {{See, position}});
            packs[position] += Bot().Play(BotView::Of(hand, position), random).kind == Pack;
        }
    }
    EXPECT_EQ(packs[0], 0);
    EXPECT_GT(packs[1], 75);
}

TEST(Bot, PacksOnlyWhatItHasSeen) {
    SeededRandom random(1);
    for (int trial = 0; trial < 50; ++trial) {
        Hand hand = Deal("5c 3d 2h  Ac Ad Ah  Kc Kd Kh");
        Bot bot;
        const Move first = bot.Play(BotView::Of(hand, 0), random);
        ASSERT_NE(first.kind, Pack);
        // Only a bot that looked has a second decision to test. It must be a legal move, and the
        // same Bot object makes it.
        if (first.kind != See) continue;
        Play(hand, {first});
        EXPECT_EQ(Try(hand, bot.Play(BotView::Of(hand, 0), random)), std::nullopt);
    }
}

}  // namespace
}  // namespace backend
