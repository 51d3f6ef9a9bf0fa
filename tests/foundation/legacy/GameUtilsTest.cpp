/*
 * Checks the older layer's helpers for shuffling, choosing a dealer, card text, label effects and
 * message boxes, and its map with two keys. Effects and boxes run on the fixture's screen, since
 * they need frames to advance, whereas card text and the map are checked by plain calls.
 */
#include "foundation/legacy/LegacyFixture.h"
#include "foundation/legacy/MultiKeyDictionary.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Pair;
using testing::SizeIs;

TEST_F(Legacy, EveryOrderAndEveryDealerIsAsLikely) {
    std::map<QString, int> orders;
    std::map<int, int> dealers;
    for (int round = 0; round < 6000; ++round) {
        std::array<Card, 3> hand{{{0, 2}, {0, 3}, {0, 4}}};
        GameUtils::shuffle(hand);
        ++orders[GameUtils::getFormattedStringFromCardArray(hand)];
        ++dealers[GameUtils::getDealer({{.actor = 1}, {.actor = 2}, {.actor = 3}}).actor];
    }
    // With 6000 rounds each of the six orders is expected 1000 times and each of the three dealers
    // 2000 times. The limits of 900 and 1850 lie more than three standard deviations below, so
    // chance rarely fails the test while a lopsided shuffle does.
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(testing::_, Gt(900)))));
    EXPECT_THAT(dealers, AllOf(SizeIs(3), Each(Pair(testing::_, Gt(1850)))));

    std::set<QString> dealt;
    // 17 hands of three take 51 different cards. An 18th would need 54, more than the pack holds.
    for (const Card& card : GameUtils::shuffleCards(17)) dealt.insert(card.Name());
    EXPECT_EQ(dealt.size(), 51u);
    EXPECT_THROW(GameUtils::shuffleCards(18), std::out_of_range);
}

TEST(GameUtils, ReadsAndWritesCardText) {
    // The empty piece between two underscores is skipped and not read as a card.
    const auto hand = GameUtils::getCardArrayFromString("0,2__3,14");
    EXPECT_THAT(hand, ElementsAre(Card(0, 2), Card(3, 14)));
    EXPECT_EQ(GameUtils::getFormattedStringFromCardArray(hand), "0,2_3,14");
    // The result has three places, and those without a card stay empty. A fourth card is an error.
    EXPECT_THAT(GameUtils::getCardPairFromString("1,5"), ElementsAre(Card(1, 5), std::nullopt, std::nullopt));
    EXPECT_THROW(GameUtils::getCardArrayFromString("1,x"), std::invalid_argument);
    EXPECT_THROW(GameUtils::getCardArrayFromString("1"), std::out_of_range);
    EXPECT_THROW(GameUtils::getCardPairFromString("0,2_0,3_0,4_0,5"), std::out_of_range);
}

TEST(MultiKeyDictionary, LookingAddsNothing) {
    MultiKeyDictionary<int, int, int> values;
    values[1][2] = 3;
    EXPECT_TRUE(values.ContainsKey(1, 2));
    EXPECT_FALSE(values.ContainsKey(2, 1));
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(Legacy, EffectsEndWhereTheyShould) {
    Label& label = Get<Label>("count");
    screen->StartRoutine(GameUtils::chipCountAnimation(&label, 3010));
    screen->StartRoutine(GameUtils::rotateAndScaleImageEffect(&label));
    // The count has not written anything before the first step.
    EXPECT_EQ(label.Text(), "");
    Step(0.21);
    EXPECT_EQ(label.Text(), "200");
    EXPECT_GT(label.scale(), 1.3);
    Step(3);
    // 3,010 is no multiple of the 200 seen above, so the count has to stop at its target and not
    // one step past it.
    EXPECT_EQ(label.Text(), "3,010");
    EXPECT_EQ(label.scale(), 1);
    EXPECT_EQ(label.Angle(), 0);

    const RoutineHandle spin = screen->StartRoutine(GameUtils::rotateImageEffect(&label));
    WaitFor([&] { return !spin.IsRunning(); });
    EXPECT_EQ(label.Angle(), 0);
}

TEST_F(Legacy, AQuestionStaysUntilItsReceiverHidesIt) {
    // OK hides the box in the receiver's own code, whereas cancel merely counts. The box must
    // therefore still be there after the first click.
    struct Receiver : QObject, IAlertResult {
        int refusals = 0;
        void btnAlertOkClicked(Ref<SceneObject> alert) override { GameUtils::hideAlert(alert); }
        void btnAlertCancelClicked(Ref<SceneObject>) override { ++refusals; }
    } receiver;
    const Ref<SceneObject> alert = GameUtils::showConfirmAlert(screen->Object(), "Leave the table?", &receiver);
    Snapshot("legacy_question");
    Click("alert/cancel");
    EXPECT_EQ(receiver.refusals, 1);
    Click("alert/ok");
    EXPECT_FALSE(alert);
    // Hiding a box that is already gone must do nothing.
    GameUtils::hideAlert(alert);

    SwitchLanguage("Hindi");
    GameUtils::showLoader(screen->Object());
    StepFrame();
    EXPECT_TRUE(Sees("कृपया प्रतीक्षा करें"));
}
