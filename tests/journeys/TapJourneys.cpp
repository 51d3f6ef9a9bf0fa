#include <QtTest/QTest>

#include "account/store/IAPManager.h"
#include "platform/ui/Button.h"
#include "support/journey/LobbySteps.h"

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
    Button& buy = Get<Button>("testStore/buy");
    const QPoint at = buy.mapToScene({buy.width() / 2, buy.height() / 2}).toPoint();
    const auto tap = [&] {
        QTest::mouseClick(&Engine::Get().Window(), Qt::LeftButton, {}, at);
        StepFrame();
    };
    for (int i = 0; i < 3; ++i) tap();
    Step(3);
    Snapshot("taps_after_triple_tap");
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);
    EXPECT_FALSE(Find("busy") || Find("hub") || Find("testStore"));
    EXPECT_EQ(ServerChips(), before + 25'000) << "one purchase";

    // What lies there takes the next tap: it is the table that the extra taps would have chosen.
    tap();
    WaitForScene(Scenes::TEEN_PATTI_GAME);
}
