
/*
 * Plays a signed-in user through the panels and popups of the card table, from chat, buddies and
 * chip gifts to withdrawals, the choice of variation, rules and a lost connection. Where others
 * play along, a TableDriver seats the user and scripted rivals. The tests tap and type through the
 * Journey fixture, then compare the texts on screen, the events that reached a rival and the chips
 * on the server. Rivals act by raising events or remote calls of their own. Time is moved on by
 * steps and waits, so the order of taps and steps is part of what is tested.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>

#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/VariationKeys.h"
#include "game/states/NextGameWaitState.h"
#include "platform/engine/Service.h"
#include "support/journey/LobbySteps.h"
#include "support/link/Career.h"
#include "support/table/TableDriver.h"
#include "table/popups/InfoPopup.h"

using testing::Contains;
using testing::IsEmpty;
using Codes = PhotonEventCodes;

namespace {

// Heads-up with a rival who only calls, and the cards dealt.
TablePlayer& SitWithRavi(TableDriver& table) {
    // The user sits down first and ravi second; HukumChosenWhileAway seats them the other way
    // round, and there ravi is the one asked to choose. This returns only once cards are dealt, so
    // chips or cards meant for the first hand must be set before the call.
    table.SitDown();
    TablePlayer& ravi = table.AddRival("ravi");
    table.WaitForCards();
    return ravi;
}

void TapSeat(Journey& journey, const TablePlayer& rival) {
    journey.Click(*TableDriver::SeatOf(rival).PlayerImage);
    journey.Step(0.3);
}

// Types an amount into a dialog and confirms it. Returns the complaint, if the information popup made one.
QString Enter(Journey& journey, const QString& dialog, const QString& amount) {
    journey.Type(dialog + "/amount", amount);
    journey.Click(dialog + "/confirm");
    // The popup is looked for at once, without a step. A refusal told in another way therefore
    // also gives an empty string, such as the toast in ChipGift or the dialog's own hint in
    // TopUpFromTheBank, and the caller has to check for it separately.
    if (!Stage::Find("info")) return {};
    const QString complaint = Stage::TextOf("info/message");
    // With the popup closed the dialog can be used again, so a caller may enter one amount after
    // another without reopening it.
    journey.Click("info/ok");
    return complaint;
}

// Reads the newest event of one code that reached this client, so earlier ones of the same code do
// not disturb the check. At least one must have arrived: with none, size() - 1 names no element.
// That is why ChatPanel and BuddiesAtTheTable step 0.1 s before they call it.
template <class Record>
Record LastEvent(const ScriptedClient& client, std::uint8_t code) {
    return Json::Read<Record>(client.EventsOf(code).at(client.EventsOf(code).size() - 1).content.Text());
}

}  // namespace

TEST_F(Journey, ChatBubbles) {
    TableDriver table(*this, TableDriver::kNoBots);
    TablePlayer& ravi = SitWithRavi(table);
    QString heard;
    // The arguments are the sender's position and then the line, the same order in which ravi
    // sends his own message further down.
    ravi.onCall = [&](const RemoteCall& call) {
        if (call.method == RemoteCalls::kPlayerMessage) heard = call.arguments.at(1).Text();
    };

    Click("chat");
    Snapshot("table_chat_popup");
    Click("chatPopup/send");
    // The steps that follow type into this popup, so the test stops here if it has gone.
    ASSERT_TRUE(Find("chatPopup")) << "an empty line is not sent";
    Type("chatPopup/line", "half a thought");
    // Tapping a ready line sends that line at once, and the half-typed draft must not go out in
    // its place.
    ClickText("Please play Fast");
    Step(0.1);
    EXPECT_EQ(heard, "Please play Fast");
    EXPECT_EQ(TextOf("bubble"), "Please play Fast");

    Step(1);
    Click("chat");
    ClickText("Well played!");
    // More than 3 s have now passed since the first line, but only about 2 s since the second. The
    // bubble must still be there, and 0.6 s later it must be gone, so its time counts from the
    // newest line.
    Step(2);
    EXPECT_EQ(heard, "Well played!");
    EXPECT_EQ(TextOf("bubble"), "Well played!") << "a new line starts the bubble's time again";
    Step(0.6);
    EXPECT_FALSE(Find("bubble"));

    // The line has 161 characters with its tags. The bubble's text must keep the tags as they were
    // sent, and the bubble must still stay within 340 by 140.
    const QString markup = "<b>" + QString("very ").repeated(30) + "long</b>";
    ravi.Client().CallRemote(RemoteCalls::kPlayerMessage, {ravi.position, markup});
    Snapshot("table_chat_bubble");
    EXPECT_EQ(TextOf("bubble"), markup);
    EXPECT_LE(Get("bubble").width(), 340);
    EXPECT_LE(Get("bubble").height(), 140);
}

TEST_F(Journey, ChatPanel) {
    TableDriver table(*this, TableDriver::kNoBots);
    TablePlayer& ravi = SitWithRavi(table);
    const auto say = [&](const QString& line) {
        ravi.Raise(Codes::CHAT_MESSAGE, JsonUtils::ChatModel{ravi.UserId(), line});
    };

    say("Anyone there?");
    Snapshot("table_chat_latest", 1);
    EXPECT_EQ(TextOf("latestLine"), "ravi Says: Anyone there?");

    Click("conversation");
    ClickText("Good luck!");
    // Unlike the chat popup in ChatBubbles, where the tap on a ready line is enough, the panel is
    // given a press of send as well.
    Click("chatPanel/send");
    Step(0.1);
    EXPECT_EQ(LastEvent<JsonUtils::ChatModel>(ravi, Codes::CHAT_MESSAGE).message, "Good luck!");
    EXPECT_EQ(TextOf("ownLine"), "asha Says: Good luck!");
    EXPECT_EQ(table.Screen().Chat_Text->Text(), "");

    // A draft is left in the field while ravi's line comes in, to show that an incoming line does
    // not clear it. Only the user's own sending emptied it above.
    Type("chatPanel/line", "I was about to");
    say("A line that is much too long for the width of the panel, and so has to take several.");
    Snapshot("table_chat_panel", 1);
    EXPECT_EQ(table.Screen().Chat_Text->Text(), "I was about to");

    for (int i = 0; i < 6; ++i) say("Again");
    Snapshot("table_chat_history");
    Step(1);
    // Nine lines are one "Anyone there?", one "Good luck!", the long line and six times "Again".
    // The user's own line counts as well as the rival's.
    EXPECT_EQ(table.Screen().ChatMessagesList.size(), 9);
    EXPECT_NEAR(table.Screen().ChatScrollReact->VerticalPosition(), 0, 0.01);

    // Each line shrinks the bubble 3 s after itself, whatever comes after it.
    Step(4);
    say("First");
    Step(2);
    say("Second");
    // The check falls 3.25 s after "First" and 1.25 s after "Second". The text is already the
    // second line's, yet the scale is below 1 because the first line's 3 s have run out.
    Step(1.25);
    EXPECT_EQ(TextOf("latestLine"), "ravi Says: Second");
    EXPECT_LT(Get("latestLine").scale(), 1);
}

TEST_F(Journey, BuddiesAtTheTable) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown();
    TablePlayer& ravi = table.AddRival("ravi");
    TablePlayer& meera = table.AddRival("meera");
    table.WaitForCards();
    const QString me = PlayerConfig::Player().UserID;

    TapSeat(*this, ravi);
    Snapshot("table_profile");
    EXPECT_EQ(TextOf("profile/name"), "ravi");
    Click("profile/addBuddy");
    Step(0.1);
    EXPECT_EQ(LastEvent<JsonUtils::BuddRequestResponse>(ravi, Codes::BUDDY_REQUEST_RESPONSE).SenderName, "asha");
    EXPECT_TRUE(table.SeatOf(ravi).invitedText->IsActiveInHierarchy());
    ravi.Raise(Codes::BUDDY_REQUEST_ACCEPT, JsonUtils::OtherPlayerProfileGetModel{ravi.UserId(), me});
    WaitForText("ravi accept your buddy request", 1);

    TapSeat(*this, ravi);
    EXPECT_FALSE(Get<Button>("profile/addBuddy").IsInteractable());
    Click("profile/close");

    // The refusal comes first, so the second pass also shows that a player who was refused can ask
    // again. Each answer has its own event code, which is why one event is expected in both
    // passes.
    for (const auto& [answer, event] : {std::pair{"reject", Codes::BUDDY_REQUEST_REJECT_RESPONSE},
                                        std::pair{"accept", Codes::BUDDY_REQUEST_ACCEPT_RESPONSE}}) {
        meera.Raise(Codes::BUDDY_REQUEST, JsonUtils::OtherPlayerProfileGetModel{meera.UserId(), me});
        WaitForText("meera want to be your friend", 1);
        Snapshot("table_buddy_request");
        Click(QString("buddyRequest/") + answer);
        Step(0.1);
        EXPECT_EQ(meera.EventsOf(event).size(), 1);
    }

    // The second visit must again find two entries, for ravi and meera, so the list may not grow
    // by being opened twice. The store button is off while the list is open and has to come back
    // each time.
    for (int visit = 0; visit < 2; ++visit) {
        Click("buddies");
        Snapshot("table_buddies", 1.1);
        EXPECT_EQ(table.Screen().content->Children().size(), 2);
        EXPECT_FALSE(Get<Button>("store").IsInteractable());
        Click("friends/close");
        Step(1.1);
        EXPECT_FALSE(Find("friends"));
        EXPECT_TRUE(Get<Button>("store").IsInteractable());
    }
}

TEST_F(Journey, ChipGift) {
    TableDriver table(*this, TableDriver::kNoBots);
    TablePlayer& ravi = SitWithRavi(table);
    const Decimal before = ServerChips();

    TapSeat(*this, ravi);
    Click("profile/sendChips");
    Snapshot("table_gift");
    // The fourth amount is the whole balance. It is refused like the far larger one after it, so a
    // gift has to be strictly less than what the player has.
    const std::pair<QString, QString> refusals[] = {
        {" ", "Please Enter Amount!"},
        {"lots", "Please enter a valid amount"},
        {"0", "Sending amount must be greater than zero"},
        {PlayerConfig::Player().Score, "Sending amount must be less than Available Amount"},
        {"99999999999", "Sending amount must be less than Available Amount"},
    };
    for (const auto& [amount, complaint] : refusals) EXPECT_EQ(Enter(*this, "gift", amount), complaint);
    // The empty result does not mean that the gift went through: the form accepts the amount, and
    // the refusal comes afterwards as a toast. The check on ravi's events confirms that nothing
    // reached him.
    EXPECT_EQ(Enter(*this, "gift", "1500"), "");
    WaitForText("You can send chips once you have played 20 hands", 1);
    Snapshot("table_gift_refused");
    EXPECT_THAT(ravi.EventsOf(Codes::CHIPS_RECIEVER), IsEmpty());

    for (const backend::AccountId player : {PlayerId(), backend::AccountId{ravi.UserId().toLongLong()}}) {
        PlayHands(Books(), player, backend::FreeChips::kHandsBeforeGiving);
    }
    TapSeat(*this, ravi);
    Click("profile/sendChips");
    EXPECT_EQ(Enter(*this, "gift", "1500"), "");
    WaitForText("You sent 1,500 chips to ravi", 1);
    EXPECT_EQ(LastEvent<QString>(ravi, Codes::CHIPS_RECIEVER), "asha sent you 1,500 chips");
    // Two gifts of 1,500 were confirmed, but only the second may cost anything. Had the refused
    // one been charged too, the balance would be 3,000 lower.
    EXPECT_EQ(ServerChips(), before - 1500);

    ravi.Raise(Codes::REQUESTED_CHIPS, JsonUtils::RequestedChips{ravi.UserId(), PlayerConfig::Player().UserID, "200"});
    WaitForText("ravi sent you 200 chips", 1);
    Snapshot("table_gift_toasts");

    table.PlayHandOut();
    table.WaitForCards();
    // By the next hand the seat must agree with the server again after both gifts. The seat is
    // lower by one boot, because the new hand's boot is already taken from it.
    EXPECT_EQ(table.Me().Chips, ServerChips() - TableDriver::kBoot);
}

TEST_F(Journey, WithdrawalAtTheTable) {
    TableDriver table(*this);
    table.SitDown();
    table.WaitForCards();
    // The table's form has no field for the number, and pays to the one that the player gave last.
    ASSERT_TRUE(Books().Withdraw(PlayerId(), Decimal(500), "9876543210"));
    // Taken after the first withdrawal of 500, so the checks below measure only what the table's
    // form does.
    const Decimal before = ServerChips();

    Click("menu");
    Click("menuPopup/withdraw");
    Snapshot("table_withdrawal");
    EXPECT_EQ(Enter(*this, "withdrawal", "5oo"), "Please enter a valid amount");
    EXPECT_EQ(Enter(*this, "withdrawal", "499"), "Minimum Withdrawl Amount is 500 Chips");
    EXPECT_EQ(Enter(*this, "withdrawal", PlayerConfig::Player().Score),
              "Withdrawn Amount must be less than Available Amount");
    EXPECT_EQ(ServerChips(), before);

    // Exactly 500 is the smallest amount allowed, as 499 was refused above. Enter is not used here
    // because it would close the information popup, which has to be open for the snapshot and the
    // check.
    Type("withdrawal/amount", "500");
    Click("withdrawal/confirm");
    Snapshot("table_withdrawn");
    EXPECT_FALSE(Find("withdrawal"));
    EXPECT_TRUE(Find("info"));
    EXPECT_EQ(ServerChips(), before - 500);
}

TEST_F(Journey, TopUpFromTheBank) {
    TableDriver table(*this, TableDriver::kNoBots);
    // The cards are set before anyone sits down, since SitWithRavi comes back only after the deal.
    table.Rig("2c 3d 7h  As Ah Ad");
    LogInToLobby();
    // The player's data is there to read only after the login. It is copied, changed and saved
    // back, because changing the copy alone would not alter what is stored.
    PlayerDataModel player = PlayerConfig::Player();
    player.Difference = "49850";
    PlayerConfig::SavePlayerData(player);
    SitWithRavi(table);
    table.WaitForMyTurn();
    table.Pack();

    WaitForText("Your MaxAmount Withdrawal Limit is: 49850");
    Snapshot("table_top_up");
    EXPECT_EQ(Enter(*this, "topUp", "all"), "Please enter a valid amount");
    // One chip over the limit of 49850. This refusal appears in the dialog's hint, so Enter
    // returns the same empty string as for the accepted 2000; the hint and the dialog's closing
    // tell the two apart.
    EXPECT_EQ(Enter(*this, "topUp", "49851"), "");
    EXPECT_EQ(TextOf("topUp/hint"), "You Don't have enough amount to withdraw");
    EXPECT_EQ(Enter(*this, "topUp", "2000"), "");
    EXPECT_FALSE(Find("topUp"));

    table.WaitForCards();
    // 50 is what the seat had left after the packed hand, 2000 is the top-up, and the new hand has
    // taken its boot.
    EXPECT_EQ(table.Me().Chips, 50 + 2000 - TableDriver::kBoot);
}

TEST_F(Journey, OutOfChips) {
    TableDriver table(*this, TableDriver::kNoBots);
    LogInToLobby();
    // Set between login and sitting down, so that the player comes to the table with 150 chips.
    // That is enough for one hand, but not to go on after packing it.
    table.SetChips(150);
    SitWithRavi(table);
    table.WaitForMyTurn();
    table.Pack();

    WaitFor([] { return Find("restricted"); });
    Snapshot("table_restricted");
    Click("restricted/ok");
    WaitForScene(Scenes::GAME_MENU, 1);
}

TEST_F(Journey, GiftBringsAPlayerBackIntoTheGame) {
    TableDriver table(*this, TableDriver::kNoBots);
    LogInToLobby();
    table.SetChips(150);
    TablePlayer& ravi = SitWithRavi(table);
    // The hands are added for ravi, the one who gives, in the number that ChipGift shows a gift to
    // need.
    PlayHands(Books(), ravi.UserId().toLongLong(), backend::FreeChips::kHandsBeforeGiving);
    table.WaitForMyTurn();
    table.Pack();
    WaitFor([] { return Find("restricted"); });

    // The popup is left open, as its ok would lead to the lobby as in OutOfChips. The gift itself
    // has to remove it and let the next hand begin.
    ravi.Raise(Codes::REQUESTED_CHIPS, JsonUtils::RequestedChips{ravi.UserId(), PlayerConfig::Player().UserID, "900"});
    table.WaitForCards();
    EXPECT_FALSE(Find("restricted"));
}

TEST_F(Journey, HukumChosenWhileAway) {
    TableDriver table(*this, TableDriver::kNoBots);
    TablePlayer& ravi = table.AddRival("ravi", {}, GameType::VARIATION);
    table.SitDown(GameType::VARIATION);
    WaitFor([&] { return !ravi.EventsOf(Codes::CHOOSE_VARIATION).empty(); });

    // The choice arrives while the app is paused and a second passes before it resumes. The hukum
    // card must still show at the user's turn, so the event may not be lost in the pause.
    Engine::Get().SetPaused(true);
    ravi.Raise(Codes::VARIATION_SELECTED, VariationKeys::kHukum);
    Step(1);
    Engine::Get().SetPaused(false);
    table.WaitForMyTurn();
    EXPECT_TRUE(Find("hukum"));
}

TEST_F(Journey, DealersChoice) {
    TableDriver table(*this, TableDriver::kNoBots);
    table.SitDown(GameType::VARIATION);
    TablePlayer& ravi = table.AddRival("ravi", {}, GameType::VARIATION);
    // Ravi packs on each of his turns, which keeps the hands short and lets the deal move on.
    TableDriver::OnEachTurn(ravi, [&] { ravi.Pack(); });
    const auto asked = [] { return Find("variations"); };

    WaitFor(asked);
    // With 10 left after 5 s, the countdown begins near 15. The last round looks at the popup
    // after 14 s for that reason: still open, but about to run out.
    Snapshot("table_variations", 5);
    EXPECT_EQ(TextOf("variations/countdown"), "10");
    Click("variations/table_muflis");
    Snapshot("table_variation_chosen", 1.6);
    EXPECT_FALSE(asked());
    EXPECT_EQ(LastEvent<JsonUtils::VariationselectResponse>(ravi, Codes::VARIATION_INFORM).GameType,
              VariationKeys::kMuflis);
    EXPECT_EQ(table.Game().GameType, GameType::MUFLIS_TABLE);
    EXPECT_EQ(TextOf("variation"), "Muflis");
    table.PlayHandOut();

    // The deal passes on, and with it the choice.
    WaitFor([&] { return !ravi.EventsOf(Codes::CHOOSE_VARIATION).empty(); });
    EXPECT_FALSE(asked());
    ravi.Raise(Codes::VARIATION_SELECTED, VariationKeys::kHukum);
    table.WaitForMyTurn();
    Snapshot("table_variation_joker");
    EXPECT_EQ(TextOf("variation"), "Joker");
    EXPECT_TRUE(Find("hukum"));
    table.PlayHandOut();

    // Without an answer the game is chosen for the dealer.
    WaitFor(asked);
    // The popup is shown a second time, so the button chosen in the first round must be usable
    // again and the mark of that choice gone.
    EXPECT_TRUE(Get<Button>("variations/table_muflis").IsInteractable());
    EXPECT_FALSE(Find("variations/chosen"));
    SwitchLanguage("Gujrati");
    Snapshot("table_variations_gujrati", 14);
    EXPECT_TRUE(asked());
    table.WaitForCards();
    EXPECT_FALSE(asked());
}

TEST_F(Journey, TableMenuAndRules) {
    TableDriver table(*this);
    table.SitDown(GameType::NORMAL_TABLE, 5000);
    table.WaitForCards();

    Click("rules");
    Snapshot("table_rules");
    EXPECT_EQ(TextOf("rulesPopup/table_boot"), "5,000");
    EXPECT_EQ(TextOf("rulesPopup/table_chaal_limit"), "No Limit");
    EXPECT_EQ(TextOf("rulesPopup/table_pot_limit"), "No Limit");

    // The back key opens the menu over the rules, and closing it leaves neither behind.
    PressKey(Qt::Key_Escape);
    Snapshot("table_menu");
    Click("menuPopup/close");
    Click("chat");
    EXPECT_FALSE(Find("rulesPopup"));
    Click("chatPopup/close");

    Click("mute");
    // The tap on mute may have made a sound itself, so the list is emptied before the tap that has
    // to be silent.
    handset.sounds.clear();
    Click("menu");
    EXPECT_THAT(handset.sounds, IsEmpty());
    Click("menuPopup/exit");
    WaitForScene(Scenes::GAME_MENU);

    table.SitDown();
    Click("menu");
    EXPECT_THAT(handset.sounds, Contains("click")) << "mute ends with the table that set it";
    Click("menuPopup/quit");
    EXPECT_TRUE(handset.quit);
}

TEST_F(Journey, RulesOfATableKindFromTheCommonData) {
    TableDriver table(*this);
    table.SitDown(GameType::NORMAL_TABLE, 5000);
    JsonUtils::CommonUserDataPojo common = PlayerConfig::GetCommonData().value();
    // Kind 1 takes the second row, not the first, because the table's boot is 5000. Kind 3 takes
    // the third row, where the boot is grouped as "1,000" but the blinds stay "1000". Kind 4 meets
    // "lots" in the fourth row and throws.
    common.tablerules = {
        {.TableType = "Play Now", .BootAmount = "100", .MaxBlind = "2", .MaxChaal = "3200", .MaxPot = "25600"},
        {.TableType = "Play Now", .BootAmount = "5000", .MaxBlind = "4", .MaxChaal = "-1", .MaxPot = "-1"},
        {.TableType = "Private", .BootAmount = "1000", .MaxBlind = "1000", .MaxChaal = "-1", .MaxPot = "512000"},
        {.TableType = "Joker", .BootAmount = "200", .MaxBlind = "4", .MaxChaal = "lots", .MaxPot = "-1"},
    };
    PlayerConfig::SaveCommonData(common);
    Click("rules");
    InfoPopup& rules = Get<InfoPopup>("rulesPopup");
    const auto shown = [] {
        return QStringList{TextOf("rulesPopup/table_boot"), TextOf("rulesPopup/table_max_blinds"),
                           TextOf("rulesPopup/table_chaal_limit"), TextOf("rulesPopup/table_pot_limit")};
    };

    // The classic table's row is found by its boot, and shows no limit as a number; the others go by their place.
    const std::pair<int, QStringList> kinds[] = {
        {1, {"5,000", "4", "-1", "-1"}},
        {2, {"5,000", "4", "No Limit", "No Limit"}},
        {3, {"1,000", "1000", "No Limit", "512,000"}},
    };
    for (const auto& [kind, texts] : kinds) {
        rules.SetValues(kind);
        EXPECT_EQ(shown(), texts) << kind;
    }

    // An unreadable figure, a kind without a row and a kind without rules leave the popup as it was.
    EXPECT_THROW(rules.SetValues(4), DecimalError);
    // Two rows remain, so kind 3, which had its row a moment ago, no longer finds one. The texts
    // must still be those of kind 3, which also shows that the throw for kind 4 came before its
    // readable boot of 200 was written.
    common.tablerules.resize(2);
    PlayerConfig::SaveCommonData(common);
    for (const int kind : {3, 7}) rules.SetValues(kind);
    EXPECT_EQ(shown(), kinds[2].second);
}

TEST_F(Journey, AloneAtAPrivateTable) {
    LogInToLobby();
    const QString code = CreatePrivateTable(*this);
    Snapshot("table_private", 5);
    EXPECT_EQ(TextOf("mode"), "Private");
    EXPECT_EQ(TextOf("invitePanel/table_code"), code);
    Click("invitePanel/share");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);

    Click("menu");
    EXPECT_FALSE(Get<Button>("menuPopup/switchTable").IsInteractable());
    Click("menuPopup/exit");
    WaitForScene(Scenes::GAME_MENU);
}

TEST_F(Journey, TableWithoutNetwork) {
    TableDriver table(*this);
    table.SitDown();
    // The lost connection's own spinner takes the place of the busy one.
    table.Screen().ShowProgress();
    handset.reachability = NetworkReachability::NotReachable;
    Snapshot("table_connection_lost");
    EXPECT_TRUE(Find("connectionLost"));
    EXPECT_FALSE(Find("busy"));
    handset.reachability = NetworkReachability::ViaCarrierDataNetwork;
    // One frame is enough to notice that the network is back, with no tap needed.
    StepFrame();
    EXPECT_FALSE(Find("connectionLost"));

    handset.reachability = NetworkReachability::NotReachable;
    StepFrame();
    // Looked at before the frame in which the lobby loads.
    QTest::mouseClick(&Engine::Get().Window(), Qt::LeftButton, {}, PlaceOf(Get("connectionLost/leave")));
    EXPECT_TRUE(Find("busy")) << "the table is covered while the lobby loads";
    WaitForScene(Scenes::GAME_MENU);
    EXPECT_FALSE(Service<RoomClient>().InRoom());
}

TEST_F(Journey, TableInEveryLanguage) {
    TableDriver table(*this, 7);
    table.SitDown();
    table.WaitForMyTurn();
    TableController& screen = table.Screen();
    // The panels are switched on directly instead of being reached through play. Each is switched
    // off again before the next, so that clipped texts are reported under the right name.
    const std::pair<QString, SceneObject*> views[] = {
        {"variations", screen.SelectVariationPanel},
        {"profile", screen.OtherProfilePanel},
        {"gift", screen.RequestedChipsPopUp},
        {"withdrawal", screen.WithdrawPopup},
        {"top_up", screen.AddMoreChipsPanel},
        {"chat", screen.Chat_Panel},
        {"asked", screen.SideShowToView},
        {"request", screen.BuddyRequestPanel},
        {"guest", screen.NextGameWaitMessageGuest},
    };
    for (const QString language : {"English", "Gujrati", "Bengali", "Hindi"}) {
        SwitchLanguage(language);
        // In each language at least a frame passes before the texts are measured, so that the
        // newly shown view is laid out. Only Hindi is kept as pictures.
        const auto inspect = [&](const QString& name) {
            language == "Hindi" ? Snapshot("table_hindi_" + name) : StepFrame();
            EXPECT_THAT(ClippedTexts(), IsEmpty()) << language.toStdString() << " " << name.toStdString();
        };
        for (const auto& [name, view] : views) {
            view->SetActive(true);
            inspect(name);
            view->SetActive(false);
        }
        for (const QString popup : {"menu", "rules", "chat"}) {
            Click(popup);
            inspect(popup + "_popup");
            Click(popup + "Popup/close");
        }
    }
}
