#include "account/store/IAPManager.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

// Whatever opens last lies on top, and takes the taps.
TEST_F(Journey, PopupsOpenOnTop) {
    TableDriver table(*this, TableDriver::kNoBots);
    LogInToLobby();
    SettleLobby(*this);

    // In the lobby, a buddy's invitation is refused by a notice that opens over the store.
    TablePlayer& ravi = table.AddRival("ravi", {}, GameType::NORMAL_TABLE, 500);
    const backend::AccountId buddy = backend::ParseAccountId(ravi.UserId()).value();
    ASSERT_TRUE(Books().buddies.Request(buddy, PlayerId()));
    ASSERT_TRUE(Books().buddies.Accept(PlayerId(), buddy));
    SetChips(*this, 400);
    Click("storeButton");
    WaitFor([] { return Find("storePopup/plan") && IAPManager::IsInitialized(); });
    ASSERT_TRUE(ravi.AskFor("sendinvitegamerequest", {{"BuddyId", QString::number(PlayerId())}})["IsSuccess"].ToBool());
    WaitFor([] { return Find("buddyInvite"); }, 2);
    Click("buddyInvite/join");
    Snapshot("popups_notice_over_store");
    EXPECT_EQ(TextOf("infoPopup/message"), "You dont have enough amount to join");
    Click("infoPopup/ok");
    EXPECT_FALSE(Find("infoPopup"));
    EXPECT_TRUE(Find("storePopup")) << "the store lay beneath it, and is still open";
    Click("storePopup/close");
    Step(0.5);

    // At the table the menu, brought back over the history by the back key, opens the withdrawal over both.
    SetChips(*this, 50'000);
    // The table's form pays to the number that the player gave last.
    ASSERT_TRUE(Books().Withdraw(PlayerId(), Decimal(500), "9876543210"));
    table.SitDown();
    Click("menu");
    Step(0.25);
    Click("menuPopup/history");
    Step(0.5);
    PressKey(Qt::Key_Escape);
    Snapshot("popups_menu_over_history");
    Click("menuPopup/withdraw");
    Snapshot("popups_withdrawal_over_history");
    EXPECT_FALSE(Find("menuPopup"));
    EXPECT_TRUE(Find("historyPopup"));

    Type("withdrawal/amount", "500");
    Click("withdrawal/confirm");
    WaitFor([&] { return ServerChips() == 49'000; }, 5);
    EXPECT_FALSE(Find("withdrawal"));
    Snapshot("popups_withdrawn");
}
