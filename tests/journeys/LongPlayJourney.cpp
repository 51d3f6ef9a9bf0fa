/*
 * Plays many hands with random moves against the server and checks after a hand that the chips on
 * screen agree with the server's, cut to whole chips. One test goes through the kinds of table in
 * turn with a fixed seed and also watches for scene objects piling up. The other seats scripted
 * rivals who come and go while the game is paused and resumed. Both top the player up when chips
 * run low, so that play can go on.
 */
#include "game/states/NextGameWaitState.h"
#include "game/states/SetPlayersState.h"
#include "platform/engine/Service.h"
#include "support/fuzz/Mutator.h"
#include "support/table/TableDriver.h"
#include "table/popups/MenuPopup.h"

namespace {

constexpr std::array kKinds{GameType::NORMAL_TABLE, GameType::JOKER_TABLE, GameType::MUFLIS_TABLE, GameType::AK47_TABLE,
                            GameType::HUKUM};
constexpr int kHandsAtEachKind = 40;
// Hands 13, 26 and 39 of the 40 at each kind change tables, which makes three switches.
constexpr int kHandsBetweenSwitches = 13;
constexpr int kChipsForAHand = 20'000;

// Taps one of the buttons that are on offer; a chaal is the likeliest.
void TapAnything(Journey& journey, std::mt19937& random) {
    const TableController& screen = TableDriver::Screen();
    // Repeats act as weights: three of the eleven entries are the chaal. Hidden and disabled
    // buttons are dropped below, and an empty list would mean a division by zero, so callers first
    // check that it is the player's turn.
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

// A blind rival looks at its cards half of the time, then draws 0 to 7. A 0 packs; 1 to 3 ask for
// a show when two players are left, or else challenge a previous player who has seen and has
// chips; the rest bet. With three players a 2 gives a side show if that is allowed, otherwise a
// chaal.
void MoveAtRandom(TablePlayer& rival, std::mt19937& random) {
    if (!rival.Own().seen && random() % 2 == 0) rival.See();
    const TablePlayer::Seat& previous = rival.seats.at(rival.Previous());
    const bool mayChallenge = rival.Own().seen && previous.seen && previous.chips > 0;

    const auto whim = random() % 8;
    if (whim == 0) return rival.Pack();
    if (whim <= 3 && rival.ActiveCount() == 2) return rival.Show();
    if (whim <= 3 && mayChallenge) return whim == 1 ? rival.Hammer() : rival.SideShow();
    rival.Chaal();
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
                // The hand can end while the player waits for a turn, so either event ends the
                // wait and the turn is checked again before a tap.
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
        // Holds the last count against the peak of the first 20 hands: with a peak of 500, hand 40
        // may reach 502, while steady growth fails.
        EXPECT_LE(counts.back(), *std::max_element(counts.begin(), middle) + kRareStates);

        NotificationCenter::Default().Post(MenuPopup::EXIT_LOBBY, nullptr);
        WaitForScene(Scenes::GAME_MENU);
    }
    EXPECT_TRUE(Books().ledger.Audit());
}

// People come and go, and the player looks away and comes back, at any moment of a hand.
TEST_F(Journey, RestlessTable) {
    constexpr int kRivals = 5;
    constexpr int kStepsPerSecond = 4;
    constexpr int kLongestHandSteps = 400 * kStepsPerSecond;
    TableDriver table(*this);
    std::mt19937 random(Mutator().Below(INT_MAX));
    // Called once per step of a quarter second, so 15 gives a chance of 1 in 60, or about once in
    // 15 seconds.
    const auto aboutEvery = [&](int seconds) { return random() % (seconds * kStepsPerSecond) == 0; };
    table.SitDown(GameType::VARIATION);
    const QString lobby = Service<RoomClient>().Room()->lobby;

    std::vector<TablePlayer*> rivals;
    for (int number = 1; number <= kRivals; ++number) {
        TablePlayer& rival = table.AddRival("rival" + QString::number(number), {}, GameType::VARIATION);
        TableDriver::OnEachTurn(rival, [&] { MoveAtRandom(rival, random); });
        rivals.push_back(&rival);
    }
    const auto comeOrGo = [&](TablePlayer& rival) {
        if (!rival.Client().InRoom()) return rival.JoinTable(lobby);
        rival.ForgetTable();
        return rival.Leave();
    };
    bool lookedAway = false;
    const auto stir = [&] {
        const TableController& screen = table.Screen();
        // The first rival stays, or a pause would leave the table.
        if (aboutEvery(15)) {
            comeOrGo(*rivals[1 + random() % (kRivals - 1)]);
            return;
        }
        // A pause begins about every 40 seconds but ends after about 4, because the odds depend on
        // the state the game is in now.
        if (aboutEvery(table.Game().InBackground ? 4 : 40)) Engine::Get().SetPaused(!table.Game().InBackground);
        lookedAway = lookedAway || table.Game().InBackground;
        if (table.Game().InBackground) return;
        if (screen.SelectVariationPanel->IsActiveInHierarchy()) Click(*screen.SelectJoker);
        if (screen.SideAccept->IsActiveInHierarchy() && aboutEvery(3)) {
            Click(random() % 2 == 0 ? *screen.SideAccept : *screen.SideShowReject);
        }
        if (table.IsMyTurn()) TapAnything(*this, random);
    };

    for (int hand = Mutator::Rounds(12); hand > 0; --hand) {
        for (int step = 0; !table.IsIn<NextGameWaitState>() || table.Game().InBackground; ++step) {
            ASSERT_LT(step, kLongestHandSteps) << Texts().join(" | ").toStdString();
            stir();
            Step(1.0 / kStepsPerSecond);
        }
        // After a pause only the next seating is sure to put the chips right.
        if (!std::exchange(lookedAway, false)) {
            ASSERT_EQ(table.Me().Chips, ServerChips().Truncate());
        }
        if (ServerChips() < kChipsForAHand) table.SetChips(kChipsForAHand);
        // Without this wait the next round would find the same finished hand and count it again.
        table.WaitFor<SetPlayersState>();
    }
}
