/*
 * Checks which cards, results and amounts the history popup shows, and which cards it keeps face
 * down. Two tests play real hands and read the popup afterwards, and one feeds made-up records
 * straight into the client's events. Lines are looked up by player name and their cards read as
 * up, down or dim, so that a whole hand compares as one short string.
 */
#include "account/history/HandItemView.h"
#include "backend/dealer/DealerOptions.h"
#include "foundation/saved/PlayerConfig.h"
#include "game/states/NextGameWaitState.h"
#include "support/table/TableDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void OpenHistory(Journey& journey) {
    journey.Click("menu");
    journey.Step(0.25);
    journey.Click("menuPopup/history");
    journey.Step(0.5);
}

// Skips inactive rows, whose text is not on screen, and returns the first match, so it suits only
// names that occur once. A missing name throws and thereby fails the test.
HandItemView& LineOf(const QString& name) {
    for (const auto& row : Journey::Get("lines").Children()) {
        HandItemView& line = *row->GetComponent<HandItemView>();
        if (row->IsActiveSelf() && line.name->Text() == name) return line;
    }
    throw std::runtime_error("No line of " + name.toStdString());
}

// "up", "down" or "dim" for each card.
QString FacesOf(const HandItemView& line) {
    QStringList faces;
    for (const auto& card : line.card) {
        // A card back is told by its picture alone, so that is checked first; only a face is then
        // judged by its colour, with white meaning not dimmed.
        faces << (card->Source() == "playcard" ? "down" : card->Color() == Qt::white ? "up" : "dim");
    }
    return faces.join(' ');
}

QString FacesOf(const QString& name) {
    return FacesOf(LineOf(name));
}

}  // namespace

TEST_F(Journey, History) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.Rig("As Ah Ad  2c 5d 9h");
    table.SitDown();
    Step(1);
    OpenHistory(*this);
    EXPECT_TRUE(Find("lastHands/placeholder"));
    Click("gamesTab");
    Snapshot("history_empty");
    EXPECT_TRUE(Find("pastGames/placeholder"));
    EXPECT_FALSE(Find("pastGames/game"));
    Click("historyPopup/close");

    // The first hand goes to a showdown, and the rival packs the second.
    TablePlayer& rival = table.AddRival("bob");
    table.PlayHandOut();
    TableDriver::OnEachTurn(rival, [&] { rival.Pack(); });
    table.WaitForMyTurn();
    table.Chaal();
    table.WaitFor<NextGameWaitState>();

    OpenHistory(*this);
    // The newest hand comes first, so the next button leads back in time to the showdown.
    EXPECT_EQ(TextOf("count"), "1/2");
    EXPECT_FALSE(Get("previous").isEnabled());
    EXPECT_EQ(FacesOf("asha"), "up up up");
    EXPECT_EQ(FacesOf("bob"), "down down down");
    EXPECT_EQ(LineOf("bob").cardStatus->Text(), "Pack");

    Click("next");
    Snapshot("history_hand");
    EXPECT_EQ(TextOf("count"), "2/2");
    EXPECT_FALSE(Get("next").isEnabled());
    EXPECT_EQ(LineOf("bob").card[2]->Source(), "cards/2_9");
    EXPECT_EQ(LineOf("asha").amount->Color(), QColor("#007700"));
    // With two players, what one wins the other loses, so the amounts differ only in sign.
    EXPECT_EQ(LineOf("bob").amount->Text(), "-" + LineOf("asha").amount->Text());

    Click("gamesTab");
    Snapshot("history_games");
    EXPECT_EQ(Get("games").Children().size(), 2u);
    EXPECT_EQ(Get<Sprite>("game/Card1").Source(), "cards/3_14");
    EXPECT_EQ(TextOf("game/TotalWin"), TextOf("game/PotValue"));
    SwitchLanguage("Bengali");
    Snapshot("history_games_Bengali");
    EXPECT_THAT(ClippedTexts(), IsEmpty());
    Click("historyPopup/close");
    EXPECT_FALSE(Find("historyPopup"));
}

TEST_F(Journey, HistoryShowsOnlyTheCardsThatWereShown) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    Step(1);
    OpenHistory(*this);
    // Puts a single made-up hand into the list, so that the details sent below have a place to
    // appear.
    TeenPattiController::HandHistoryListEventer({.GameIdList = {"0"}});
    Step(0.5);

    const auto line = [](const QString& name, const QString& status, const QString& judged = "0_2,1_3,2_4") {
        return HandHistoryDetail{.GameId = "7",
                                 .UserName = name,
                                 .UserId = name,
                                 .GameMode = "Joker",
                                 .Cards = "0_2,1_3,2_4",
                                 .FinalCards = judged,
                                 .Status = status};
    };
    HandHistoryDetail own = line("me", "Pack");
    own.UserId = PlayerConfig::Player().UserID;
    // CardSeen holds the user id of the one whose cards the player was shown, so that line lies
    // face up and reads Side Show although its status is Pack.
    own.CardSeen = "asked";
    std::vector hand{own, line("asked", "Pack"), line("packed", "Pack"), line("left", ""),
                     line("last", "Winner", "0_2,2_4,2_4")};

    const auto faces = [&] {
        TeenPattiController::HandHistoryDetailEventer(hand);
        Step(1.2);
        return QStringList{FacesOf("me"), FacesOf("asked"), FacesOf("packed"), FacesOf("left"), FacesOf("last")};
    };
    const QString up = "up up up";
    const QString down = "down down down";
    EXPECT_THAT(faces(), ElementsAre(up, up, down, down, down)) << "nobody called the last player";
    EXPECT_EQ(LineOf("asked").cardStatus->Text(), "Side Show");

    hand.insert(hand.end(), 3, line("caller", "Lost"));
    // The three losers mean that there was a showdown, so the winner's cards open. The middle one
    // was dealt as 1_3 but judged as 2_4, hence the dim. Those who packed or left stay face down.
    EXPECT_THAT(faces(), ElementsAre(up, up, down, down, "up dim up"));
    Snapshot("history_full_table");
}

TEST_F(Journey, HistoryAfterASideShowWithABot) {
    TableDriver table(*this, backend::DealerOptions().botsFillTo);
    constexpr int kMostHands = 6;
    // Rigs the same three aces for each hand that may be played, so the player cannot lose a show
    // in whichever hand the side show comes.
    for (int hand = 0; hand < kMostHands; ++hand) table.Rig("As Ah Ad");
    table.SitDown();
    // Until the bot before the player has looked at its cards, a side show is not offered.
    bool asked = false;
    for (int hand = 0; hand < kMostHands && !asked; ++hand) {
        table.WaitForCards();
        table.See();
        while (true) {
            WaitFor([] { return TableDriver::IsMyTurn() || TableDriver::IsIn<NextGameWaitState>(); }, 120);
            // Without a turn, the wait has ended on the pause between hands, so this hand is over.
            if (!TableDriver::IsMyTurn()) break;
            const bool offered = TableDriver::Screen().ShowButton->IsActiveInHierarchy();
            const bool sideShow = offered && TableDriver::Screen().ShowButtonText->Text() == "Side Show";
            // An ordinary show is taken whenever it is offered, a side show only once; a second
            // could open another bot's cards and break the count of one at the end.
            if (offered && (!sideShow || !asked)) {
                asked = asked || sideShow;
                table.Show();
            } else {
                table.Chaal();
            }
        }
    }
    ASSERT_TRUE(asked);

    OpenHistory(*this);
    Step(1.2);
    Snapshot("history_side_show_with_a_bot");
    // The four bots share one name, so LineOf would find just the first of them.
    std::vector<const HandItemView*> bots;
    for (const auto& row : Get("lines").Children()) {
        const HandItemView& line = *row->GetComponent<HandItemView>();
        if (row->IsActiveSelf() && line.name->Text() == "Bot") bots.push_back(&line);
    }
    ASSERT_EQ(bots.size(), 4u);
    EXPECT_EQ(LineOf(kUserName).cardStatus->Text(), "Won");
    EXPECT_EQ(FacesOf(kUserName), "up up up");
    int sideShown = 0;
    for (const HandItemView* bot : bots) {
        const QString status = bot->cardStatus->Text();
        sideShown += status == "Side Show";
        // Besides the bot that was asked, the player saw only the cards of one who stayed to the showdown.
        const bool seen = status == "Side Show" || status == "Lost";
        EXPECT_EQ(FacesOf(*bot), seen ? "up up up" : "down down down") << status.toStdString();
    }
    EXPECT_EQ(sideShown, 1);
}
