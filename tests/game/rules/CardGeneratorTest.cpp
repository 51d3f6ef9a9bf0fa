/*
 * Checks the ranking of three-card hands and the dealing, mostly by exhaustive search over the
 * deck. GetWinner classifies one hand, GetWinnerFinal and Compare order hands by that result, and
 * the joker tests build on the same ranking.
 */
#include "game/rules/CardGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "support/player/CardText.h"

namespace {

TEST(HandRanking, All22100HandsFallIntoTheKnownClasses) {
    const auto& deck = CardGenerator::Deck;
    std::map<int, int> counts;
    for (auto a = deck.begin(); a != deck.end(); ++a) {
        for (auto b = a + 1; b != deck.end(); ++b) {
            for (auto c = b + 1; c != deck.end(); ++c)
                ++counts[CardGenerator::GetWinner(std::array{*a, *b, *c}, 0).WinType];
        }
    }
    // The counts follow from the deck: 13 * 4 = 52 threes of a kind, 12 * 4 = 48 suited runs, 12 *
    // 60 = 720 other runs, 274 * 4 = 1096 flushes, 13 * 6 * 48 = 3744 pairs, and 274 * 60 = 16440
    // for the rest.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 52}, {2, 48}, {3, 720}, {4, 1096}, {5, 3744}, {6, 16440}}));
}

TEST(HandRanking, EachHandBeatsTheNextWhereverItSits) {
    // Strongest first, with neighbours chosen where an order could slip: A-2-3 ranks below A-K-Q
    // but above K-Q-J.
    const QStringList falling{"Ac Ad Ah", "5c 5d 5h", "Ah Kh Qh", "4h 5h 6h", "Ac Kd Qh", "2c 3d Ah",
                              "Kc Qd Jh", "4c 3d 2h", "Ac 5c 3c", "Ad 4d 2d", "Kh Qh 9h", "Kc Kd 3h",
                              "Kh Ks 2c", "Qc Qd Ah", "Kc Ad 3h", "Kc Ad 2h", "Ac Qd Jh", "5c 3d 2h"};
    for (int i = 1; i < falling.size(); ++i) {
        // Both array orders are tried with fixed positions, so neither the place in the array nor
        // the seat number can decide.
        const CardContainer better{4, Cards(falling[i - 1])};
        const CardContainer worse{1, Cards(falling[i])};
        EXPECT_EQ(CardGenerator::GetWinnerFinal(std::array{better, worse}).Position, 4) << i;
        EXPECT_EQ(CardGenerator::GetWinnerFinal(std::array{worse, better}).Position, 4) << i;
    }
}

TEST(HandRanking, TheEarlierOfEqualHandsWins) {
    // The same run in other suits and another card order. Suits break no tie, so the first entry
    // wins.
    const std::array hands{CardContainer{6, Cards("5c 6d 7h")}, CardContainer{2, Cards("7s 6h 5d")}};
    EXPECT_EQ(CardGenerator::GetWinnerFinal(hands).Position, 6);
    EXPECT_EQ(CardGenerator::GetWinnerFinal({}).Position, -1);
    EXPECT_THROW(CardGenerator::GetWinner(Cards("5c 6d"), 0), std::invalid_argument);
}

TEST(HandRanking, NoCardCompletesAHandBetterThanTheJoker) {
    const auto& deck = CardGenerator::Deck;
    const auto rank = [](Card a, Card b, Card c) { return CardGenerator::GetWinner(std::array{a, b, c}, 0); };
    for (auto a = deck.begin(); a != deck.end(); ++a) {
        for (auto b = a + 1; b != deck.end(); ++b) {
            const Card joker = CardGenerator::JokarChange(std::array{*a, *b});
            ASSERT_TRUE(joker != *a && joker != *b);
            const CardWinner best = rank(*a, *b, joker);
            for (const Card& c : deck) {
                // The two cards already held are skipped, and ties are allowed, since several
                // cards can complete equally good hands.
                ASSERT_TRUE(c == *a || c == *b || CardGenerator::Compare(best, rank(*a, *b, c)) >= 0);
            }
        }
    }
    EXPECT_EQ(CardGenerator::JokarChange(Cards("Ks 7c")), Cards("Kh").front());
}

TEST(HandRanking, ShuffleDealsNoCardTwice) {
    std::set<QString> names;
    for (const auto& hand : CardGenerator::Shuffle(17)) {
        for (const Card& card : hand) names.insert(card.Name());
    }
    // 17 hands use 51 of the 52 cards; an 18th would need 54.
    EXPECT_EQ(names.size(), 51U);
    EXPECT_THROW(CardGenerator::Shuffle(18), std::invalid_argument);
}

TEST(HandRanking, AJokerDealCompletesEachHandAndDrawsNoCardAlreadyOut) {
    std::mt19937 random(17);
    // Returns 0 to bound - 1, from a fixed seed so that a failure can be repeated.
    const auto draw = [&random](int bound) { return std::uniform_int_distribution(0, bound - 1)(random); };
    std::set<QString> out;
    for (const auto& hand : CardGenerator::ShuffleJoker(17, draw)) {
        ASSERT_EQ(hand.size(), 3U);
        for (const Card& drawn : {hand[0], hand[1]})
            EXPECT_TRUE(out.insert(drawn.Name()).second) << drawn.Name().toStdString();
        EXPECT_EQ(hand[2], CardGenerator::JokarChange(hand));
        // The result is ignored on purpose: a completing card may repeat one already out, but no
        // later draw may produce it.
        out.insert(hand[2].Name());
    }
}

}  // namespace
