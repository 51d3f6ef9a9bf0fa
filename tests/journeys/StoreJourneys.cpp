/*
 * Buys chips in the test store and checks that each purchase is credited once, also when the line
 * or the game fails in between. A purchase leaves two traces on the device, the unanswered plan in
 * the player's settings and a receipt in a file, and both must be gone once the server has
 * answered. The restarts show that these traces are enough to finish the job. The rest covers the
 * grid of plans and the bonus for watching a video.
 */
#include "account/store/IAPManager.h"
#include "account/store/VipListScript.h"
#include "account/video/AddMobScript.h"
#include "foundation/saved/PlayerConfig.h"
#include "platform/services/PrivateFiles.h"
#include "server/PhotonManager.h"
#include "support/journey/LobbySteps.h"

namespace {

// What a new account holds once the lobby has settled: 50,000 to start with, 2,500 as bonus and
// 5,000 as welcome gift.
constexpr int kSettledChips = 57'500;
// The plan for Rs. 49 brings this many chips, the one for Rs. 99 the number below.
constexpr int kHandful = 25'000;
constexpr int kStack = 60'000;

void OpenStore(Journey& journey, const QString& button = "storeButton") {
    journey.Click(button);
    // The list of plans and the purchase service become ready separately, and buying needs both.
    journey.WaitFor([] { return Journey::Find("storePopup/plan") && IAPManager::IsInitialized(); });
    journey.Step(0.25);
}

void EnterStore(Journey& journey) {
    journey.LogInToLobby();
    SettleLobby(journey);
    OpenStore(journey);
}

// The game hears of the purchase in the frame of the last click.
void Buy(
    Journey& journey, const QString& price, const std::function<void()>& beforePaying = [] {}) {
    journey.ClickText(price);
    journey.Step(0.25);
    // Runs with the purchase sheet already open, so a test can cut the line after the plan is
    // chosen and before it is paid for.
    beforePaying();
    journey.Click("testStore/buy");
}

void Restart(Journey& journey) {
    journey.Launch();
    journey.WaitForScene(Scenes::GAME_MENU);
    SettleLobby(journey);
    // Gives the game time to send a purchase left over from the last run and to hear the answer.
    journey.Step(5);
}

// Gives an empty text when no purchase is waiting for its answer.
QString UnansweredPlan() {
    return PlayerConfig::GetIAPData().value_or(JsonUtils::IAPDataPojo()).PlanId;
}

QString ReceiptsFile(Journey& journey) {
    return journey.DataFolder() + "/test-store-receipts";
}

// Also demands that no plan and no receipt is left, so it suits only a moment when every purchase
// is settled. Tests with one still open compare ServerChips() alone.
void ExpectChips(Journey& journey, const Decimal& chips) {
    EXPECT_EQ(journey.ServerChips(), chips);
    EXPECT_EQ(Journey::TextOf("coins"), chips.ToGroupedString());
    EXPECT_EQ(UnansweredPlan(), "");
    EXPECT_EQ(ReadWholeFile(ReceiptsFile(journey)), "");
}

}  // namespace

TEST_F(Journey, Store) {
    EnterStore(*this);
    Snapshot("store");
    ClickText("Rs. 49");
    Snapshot("store_test_purchase");
    EXPECT_TRUE(Sees("You will not be charged"));
    Click("testStore/cancel");
    Step(1);
    ExpectChips(*this, kSettledChips);

    Click("storePopup/close");
    Click("vipButton");
    Snapshot("store_vip");
    OpenStore(*this, "vipPopup/toStore");
    EXPECT_EQ(Get("plans").Children().size(), 6u) << "a second list replaces the first";
    EXPECT_FALSE(Find("vipPopup"));

    Buy(*this, "Rs. 49");
    Step(5);
    EXPECT_FALSE(Find("hub"));
    ExpectChips(*this, kSettledChips + kHandful);

    // The request is lost.
    OpenStore(*this);
    Buy(*this, "Rs. 99", [&] { Line().Cut(); });
    // The plan is on record although the server has credited nothing. That record lets the restart
    // finish the purchase.
    EXPECT_EQ(UnansweredPlan(), "2");
    EXPECT_EQ(ServerChips(), kSettledChips + kHandful);
    Restart(*this);
    ExpectChips(*this, kSettledChips + kHandful + kStack);

    // Only the answer is lost.
    OpenStore(*this);
    Buy(*this, "Rs. 49");
    EXPECT_EQ(UnansweredPlan(), "1");
    Quit();
    Restart(*this);
    // 57,500 + 2 * 25,000 + 60,000 = 167,500. Crediting the repeated request a second time would
    // make it 192,500.
    ExpectChips(*this, kSettledChips + 2 * kHandful + kStack);
}

TEST_F(Journey, StoreKeepsASecondPurchaseUntilTheFirstIsAnswered) {
    EnterStore(*this);
    Line().Stall();
    Buy(*this, "Rs. 49");
    Buy(*this, "Rs. 99");
    // Only one unanswered plan is remembered, and the second purchase must not overwrite it; its
    // receipt stays in the file until its turn comes.
    EXPECT_EQ(UnansweredPlan(), "1");

    Restart(*this);
    EXPECT_EQ(ServerChips(), kSettledChips + kHandful) << "the other one's plan is not known yet";
    // Opening the store brings the list of plans, by which the waiting receipt can be matched and
    // its 60,000 credited.
    OpenStore(*this);
    Step(5);
    ExpectChips(*this, kSettledChips + kHandful + kStack);
}

TEST_F(Journey, StoreLeavesAPurchaseOfNoKnownPlanPending) {
    const QByteArray withdrawn = "test-store:chips_withdrawn:1";
    // The receipts lie there before the login, one to a line. The first names a product that no
    // plan has; it must neither be dropped nor hold up the second.
    ASSERT_TRUE(WritePrivateFile(ReceiptsFile(*this), withdrawn + "\ntest-store:chips_stack:2"));
    EnterStore(*this);
    Step(10);
    EXPECT_EQ(ServerChips(), kSettledChips + kStack);
    EXPECT_EQ(ReadWholeFile(ReceiptsFile(*this)), withdrawn);
}

TEST_F(Journey, StoreAtTheTable) {
    LogInToLobby();
    GoToTable(*this);
    Step(1);

    OpenStore(*this, "store");
    Buy(*this, "Rs. 49");
    // The store closes by itself once the purchase is answered, so the saved balance can be read
    // then.
    WaitFor([] { return !Find("storePopup"); });
    const QString paid = QString::number(kSettledChips + kHandful);
    EXPECT_EQ(PlayerConfig::Player().Score, paid);

    ReceiveAnswer(R"([{"Method":"planpurchase","Points":""}])");
    EXPECT_EQ(PlayerConfig::Player().Score, paid) << "an answer without a balance leaves it alone";
}

TEST_F(EngineStage, VipPlanGridGrowsByRows) {
    Show(R"(SceneObject {
        id: grid
        objectName: "grid"
        Component {
            id: cell
            Button {
                BuyItemScript { _OfferText: other; _CoinText: other; _HammerText: other; _PurchageAmount: price }
                Label { id: other }
                Label { id: price }
            }
        }
        VipListScript { _CellTemplate: cell; _Content: grid }
    })");
    VipListScript& grid = Get<VipListScript>("grid");
    // Three plans fill a row, so 7 take three rows and 4 take two. Full lists grow by 450 a row
    // over 50, as in 3 * 450 + 50 = 1400, while the lists of none and of two stand at 810. One
    // grid serves all cases in turn, so each list must replace the cells of the one before.
    const struct {
        std::size_t plans;
        int rows;
        int height;
    } cases[] = {{7, 3, 1400}, {4, 2, 950}, {3, 1, 500}, {0, 1, 810}, {2, 1, 810}};
    for (const auto& [plans, rows, height] : cases) {
        grid.Post(VipListScript::GetBuyList, std::vector(plans, JsonUtils::GetBuyPlan{.PlanPrice = "49"}));
        EXPECT_EQ(grid.Object()->Children().size(), plans);
        EXPECT_EQ(grid.rowCount, rows);
        EXPECT_EQ(grid.Content->height(), height);
    }
    EXPECT_TRUE(Sees("Buy For Rs. 49"));
}

TEST_F(Journey, VideoBonus) {
    EnterStore(*this);
    EXPECT_EQ(TextOf("videoOffer/play"), "Play");
    Click("videoOffer/play");
    EXPECT_TRUE(Find("videoOffer/apology"));

    // What an advertising service would do.
    AddMobScript& offer = Get<AddMobScript>("videoOffer");
    // Stands in for the end of a video: sets whether it was watched to the end and moves the start
    // of the cool-down into the past, then calls the handler.
    const auto closeVideo = [&](bool watched, int secondsAgo) {
        offer.isRewarded = watched;
        PlayerConfig::SaveVideoAddTime(QDateTime::currentDateTime().addSecs(-secondsAgo).toString(Qt::ISODateWithMs));
        offer.HandleRewardBasedVideoClosed({});
        Step(0.5);
    };
    closeVideo(false, 0);
    EXPECT_EQ(ServerChips(), kSettledChips);

    // Twenty minutes of the hour are over, so just under 40 remain and the label begins with
    // 00:39.
    closeVideo(true, 20 * 60);
    EXPECT_THAT(TextOf("videoOffer/play").toStdString(), testing::StartsWith("00:39:"));
    EXPECT_FALSE(offer.isTimeComplet);

    // The cool-down runs out also while the store is closed.
    closeVideo(true, 60 * 60 - 5);
    Click("storePopup/close");
    Step(10);
    OpenStore(*this);
    EXPECT_EQ(TextOf("videoOffer/play"), "Play");
    // The two watched videos have brought 500 chips together, not 500 each.
    ExpectChips(*this, kSettledChips + 500);
}
