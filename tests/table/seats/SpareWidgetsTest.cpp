/*
 * Covers two small widgets on the seats scene: the compact view of the table rules and the hammer
 * that raises its stand. The rules travel by way of the saved settings, with the event as a mere
 * signal to read them again.
 */
#include "table/ITableGame.h"
#include "table/seats/SeatsFixture.h"
#include "table/widgets/ParentRaiser.h"

TEST_F(Seats, TheCompactRulesShowBareNumbersAndSurviveAnUnreadableOne) {
    const TableRules rules{.BootAmt = "5000", .MaxBlind = "4", .MaxChaal = "-1", .MaxPot = -1};
    PlayerConfig::SetTableRules(rules);
    ITableGame::TableRulesEventer(rules);
    const QStringList shown{TextOf("boot"), TextOf("blinds"), TextOf("chaal"), TextOf("potLimit")};
    EXPECT_EQ(shown, QStringList({"5,000", "4", "-1", "-1"}));

    // The view reads the saved rules, whatever the event carries.
    PlayerConfig::SetTableRules({.BootAmt = "100", .MaxBlind = "4", .MaxChaal = "lots", .MaxPot = 1000});
    // Announced beforehand, because the problem is logged during the event. One unreadable value
    // holds back the whole update: even the readable boot of 100 isn't shown.
    ExpectProblem("not a decimal number");
    ITableGame::TableRulesEventer(rules);
    EXPECT_TRUE(Logged("not a decimal number"));
    EXPECT_EQ(QStringList({TextOf("boot"), TextOf("blinds"), TextOf("chaal"), TextOf("potLimit")}), shown);
}

TEST_F(Seats, AFlyingHammerLiftsItsStandAndPutsItBack) {
    SceneObject& stand = Get("hammerStand");
    const int home = stand.SiblingIndex();
    // The stand must start below its neighbour, or finding it above afterwards would prove
    // nothing.
    ASSERT_LT(home, Get("overTheStand").SiblingIndex());

    HammerIndex& hammer = Get<HammerIndex>("spareHammer");
    hammer.SetPositionOnTop();
    EXPECT_GT(stand.SiblingIndex(), Get("overTheStand").SiblingIndex());
    hammer.Reset();
    EXPECT_EQ(stand.SiblingIndex(), home);
}
