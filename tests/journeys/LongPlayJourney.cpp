#include "game/states/NextGameWaitState.h"
#include "support/table/TableDriver.h"
#include "table/popups/MenuPopup.h"

namespace {

constexpr std::array kKinds{GameType::NORMAL_TABLE, GameType::JOKER_TABLE, GameType::MUFLIS_TABLE, GameType::AK47_TABLE,
                            GameType::HUKUM};
constexpr int kHandsAtEachKind = 40;
constexpr int kHandsBetweenSwitches = 13;
constexpr int kChipsForAHand = 20'000;

// Taps one of the buttons that are on offer; a chaal is the likeliest.
void TapAnything(Journey& journey, std::mt19937& random) {
    const TableController& screen = TableDriver::Screen();
    std::vector<Button*> buttons{screen.ChaalButton,
                                 screen.ChaalButton,
                                 screen.ChaalButton,
                                 screen.PackButton,
                                 screen.ShowButton,
                                 screen.ShowButton,
                                 screen.HammerViewButton,
                                 screen.PlusAmountButton,
                                 screen.MinusAmountButton,
                                 TableDriver::Me().SeeCardButton,
                                 TableDriver::Me().SeeCardButton};
    std::erase_if(buttons, [](Button* button) { return !button->IsActiveInHierarchy() || !button->IsInteractable(); });
    journey.Click(*buttons.at(random() % buttons.size()));
}

qsizetype SceneObjectCount() {
    return Engine::Get().SceneRoot()->findChildren<QObject*>().size();
}

}  // namespace

TEST_F(Journey, LongPlay) {
    TableDriver table(*this);
    std::mt19937 random(1);
    const auto isOver = TableDriver::IsIn<NextGameWaitState>;
    LogInToLobby();

    for (const GameType kind : kKinds) {
        table.SitDown(kind);
        std::vector<qsizetype> counts;
        for (int hand = 1; hand <= kHandsAtEachKind; ++hand) {
            SCOPED_TRACE(testing::Message() << "hand " << hand << " at kind " << static_cast<int>(kind));
            table.WaitForCards();
            if (hand % kHandsBetweenSwitches == 0) {
                Step(random() % 8);
                NotificationCenter::Default().Post(MenuPopup::SWITCH_TABLE, nullptr);
                table.WaitForCards();
            }
            while (!isOver()) {
                WaitFor([&] { return table.IsMyTurn() || isOver(); }, TableDriver::kPatience);
                if (table.IsMyTurn()) TapAnything(*this, random);
            }
            ASSERT_EQ(table.Me().Chips, ServerChips().Truncate());
            ASSERT_EQ(table.Me().Hammers, ServerFunds().hammers);
            if (ServerChips() < kChipsForAHand) table.SetChips(kChipsForAHand);
            Step(1);
            counts.push_back(SceneObjectCount());
        }
        // Each state is made on first use, so the early hands may add a few.
        const auto middle = counts.begin() + kHandsAtEachKind / 2;
        constexpr int kRareStates = 2;
        EXPECT_LE(counts.back(), *std::max_element(counts.begin(), middle) + kRareStates);

        NotificationCenter::Default().Post(MenuPopup::EXIT_LOBBY, nullptr);
        WaitForScene(Scenes::GAME_MENU);
    }
    EXPECT_TRUE(Books().ledger.Audit());
}
