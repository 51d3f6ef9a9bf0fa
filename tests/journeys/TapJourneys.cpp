#include <QtTest/QTest>

#include "account/store/IAPManager.h"
#include "lobby/ChooseGameSceneScript.h"
#include "platform/ui/Button.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

namespace {

bool Within(const QString& path, const QQuickItem* item) {
    const Ref<SceneObject> object = Stage::Find(path);
    return item && object && (object.get() == item || object->isAncestorOf(item));
}

}  // namespace

// A triple tap on a button that closes its popup acts once, and its last two taps reach nothing beneath.
TEST_F(Journey, TapsDoNotFallThrough) {
    LogInToLobby();
    SettleLobby(*this);
    const Decimal before = ServerChips();
    Click("storeButton");
    WaitFor([] { return Find("storePopup/plan") && IAPManager::IsInitialized(); });
    Step(0.25);
    ClickText("Rs. 49");
    Step(0.25);
    Snapshot("taps_buy_for_free");

    // The button is gone after the first tap, so the place is kept.
    const QPoint at = PlaceOf(Get("testStore/buy"));
    TapSoonAfter(at, 1);
    for (int i = 0; i < 2; ++i) {
        Step(0.1);
        TapSoonAfter(at, 0.1);
    }
    Step(3);
    Snapshot("taps_after_triple_tap");
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);
    EXPECT_FALSE(Find("busy") || Find("hub") || Find("testStore"));
    EXPECT_EQ(ServerChips(), before + 25'000) << "one purchase";

    // What lies there takes the next tap: it is the table that the extra taps would have chosen.
    TapSoonAfter(at, 3);
    WaitForScene(Scenes::TEEN_PATTI_GAME);
}

// Only the rest of the gesture that took a popup away is held back. Whatever opens, in whichever order and however it
// is made, takes the next tap at the same spot a moment later; and a popup that goes by itself holds nothing.
TEST_F(Journey, TapsReachWhatOpens) {
    TableDriver table(*this, TableDriver::kNoBots);
    LogInToLobby();
    SettleLobby(*this);
    // Gives whether the second tap, on the spot of the first, reached what opened.
    const auto secondTapReaches = [this](const QString& opener, const QString& button, const QString& opened) {
        Click(opener);
        Step(0.25);
        const QPoint at = PlaceOf(Get(button));
        TapSoonAfter(at, 1);
        EXPECT_FALSE(Find(button)) << "the first tap took its popup away";
        Step(0.15);
        return Within(opened, TapSoonAfter(at, 0.15));
    };

    // The question's yes makes the sign-in, open from the start, and only then closes the question.
    EXPECT_TRUE(secondTapReaches("socialButton", "socialQuestion/yes", "signIn"));
    Click("signIn/close");
    Step(0.5);

    // A busy overlay that each tap puts up, and that goes by itself before the next.
    LoginOverlay& busy = *ChooseGameSceneScript::Instance->LoginOverlay;
    auto taps = std::make_shared<int>(0);
    Get<Button>("rateButton").OnClick.Add(&busy, [&busy, taps] {
        ++*taps;
        busy.ShowProgres();
    });
    const QPoint rate = PlaceOf(Get("rateButton"));
    TapSoonAfter(rate, 1);
    for (int i = 1; i < 6; ++i) {
        Step(0.05);
        busy.HideProgress();
        Step(0.1);
        TapSoonAfter(rate, 0.15);
    }
    EXPECT_EQ(*taps, 6);
    Step(0.05);
    busy.HideProgress();

    // At the table the menu's settings closes the menu, then opens the settings over where it was.
    table.SitDown();
    EXPECT_TRUE(secondTapReaches("menu", "menuPopup/settings", "settingsPopup"));
    Click("settingsPopup/close");
    Step(0.5);

    // The menu's withdraw has two listeners: the table's opens the withdrawal, and only then the menu's closes the
    // menu.
    EXPECT_TRUE(secondTapReaches("menu", "menuPopup/withdraw", "withdrawal"));
    Snapshot("taps_reach_the_withdrawal");
}
