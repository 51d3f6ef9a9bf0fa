/*
 * Plays the lobby as a player would, clicking widgets by name, letting time pass in steps and
 * reading the texts on screen, then compares the stored player and the table choice with what was
 * clicked. A test first enters through LogInToLobby or PracticeToLobby and settles the lobby
 * before it touches a tile. Events that would come from a server are staged by rewriting the saved
 * records, and a new score also needs a notice posted to the lobby script. Saved records outlive a
 * scene, so later steps of a test build on what earlier ones stored.
 */
#include "foundation/records/Scenes.h"
#include "foundation/saved/SavedLogin.h"
#include "foundation/saved/SavedText.h"
#include "lobby/ChooseGameSceneScript.h"
#include "lobby/StoredAnswers.h"
#include "platform/ui/Slider.h"
#include "server/GameController.h"
#include "support/journey/LobbySteps.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr auto kTooFewChips = "You don't have enough chips to play game. \nPlease contact to Support Team.";

// As the table's leave button does.
void ReturnToLobby(Journey& journey) {
    Service<RoomClient>().LeaveRoom(false);
    Engine::Get().LoadScene(Scenes::GAME_MENU);
    journey.WaitForScene(Scenes::GAME_MENU);
    SettleLobby(journey);
}

// Copies the stored player, replaces the one field that the member pointer names and saves the
// whole record. It starts from what is stored now, so edits add up until a full record is saved
// over them.
void EditPlayer(QString PlayerDataModel::*field, const QString& value) {
    PlayerDataModel player = PlayerConfig::Player();
    player.*field = value;
    PlayerConfig::SavePlayerData(player);
}

// Hands the lobby its stored per-user data again, with another score entry.
void ReceiveScore(const std::function<void(JsonUtils::GetScorePojo&)>& change) {
    // Needs a login first: value() throws when no common data is stored, and at(0) when it has no
    // score entry.
    JsonUtils::CommonUserData data = PlayerConfig::GetCommonUserData().value();
    change(data.Score.at(0));
    PlayerConfig::SaveCommonUserData(data);
    // The lobby takes the entry from the stored data on this notice, so the save has to come
    // before it.
    ChooseGameSceneScript::Instance->Post("PhotonManager:ScoreReceived");
}

}  // namespace

TEST_F(Journey, Lobby) {
    LogInToLobby();
    Snapshot("lobby_waiting");
    SettleLobby(*this);
    EXPECT_EQ(TextOf("userId"), "UserId: asha");
    EXPECT_EQ(TextOf("coins"), "57,500");
    EXPECT_EQ(TextOf("hammers"), "65");

    // The key is what TableChoice::Variations must hold afterwards. The open table comes right
    // after a kind with a key, and so does hukum, so their empty keys also show that an earlier
    // choice is not left behind.
    const struct {
        GameType kind;
        int boot;
        const char* key;
    } choices[] = {
        {GameType::NORMAL_TABLE, 500, "normal_table"},
        {GameType::VARIATION, 50, "variation"},
        {GameType::OPEN_TABLE, 50, ""},
        {GameType::JOKER_TABLE, 50, "joker_table"},
        {GameType::MUFLIS_TABLE, 50, "muflis_table"},
        {GameType::AK47_TABLE, 50, "ak47_table"},
        {GameType::HUKUM, 50, ""},
    };
    for (const auto& [kind, boot, key] : choices) {
        SCOPED_TRACE(static_cast<int>(kind));
        GoToTable(*this, kind, boot);
        EXPECT_EQ(GameController::Instance->TypeOfGame, kind);
        EXPECT_EQ(TableChoice::TableType, "Open");
        EXPECT_EQ(TableChoice::Variations, key);
        EXPECT_EQ(TableChoice::CustomBootAmount, boot);
        EXPECT_EQ(PlayerConfig::Player().Difference, "0");
        ReturnToLobby(*this);
    }

    // One chip short of the boot of 500, the closest amount that must be refused.
    SetChips(*this, 499);
    for (const GameType kind : {GameType::NORMAL_TABLE, GameType::VARIATION}) {
        ChooseTable(*this, kind, 500);
        EXPECT_EQ(TextOf("messagePopup/message"), kTooFewChips);
        Snapshot("lobby_too_few_chips");
        Click("messagePopup/ok");
        Click("close");
        EXPECT_FALSE(Find("busy") || Find("classicBoots") || Find("dealersChoiceBoots"));
    }
    // The open table was entered with a boot of 50 above, yet 99 chips are refused: having the
    // boot is not enough there.
    SetChips(*this, 99);
    ChooseTable(*this, GameType::OPEN_TABLE);
    EXPECT_EQ(TextOf("messagePopup/message"), kTooFewChips);
    Click("messagePopup/ok");

    SetChips(*this, 12'345'678);
    ChooseTable(*this, GameType::NORMAL_TABLE);
    EXPECT_EQ(TextOf("bankPopup/bank"), "Bank Coin : 12,345,678");
    EXPECT_EQ(TextOf("bankPopup/pocket"), "Poket Coin : 2,499,999");
    Snapshot("lobby_bank");
    Click("bankPopup/ok");
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    EXPECT_EQ(PlayerConfig::Player().Difference, "9845678");
}

// The private dealer's choice only notes its key: the room it leads to names the kind of its table.
TEST_F(Journey, LobbyLeavesThePrivateDealersChoiceToItsRoom) {
    LogInToLobby();
    SettleLobby(*this);
    GameController& app = *GameController::Instance;
    // Both get values that the room will replace, so the checks before and after the room is made
    // can tell which step changed them.
    app.VariationText = "CLASSIC";
    app.IsDealerVariation = false;

    Click("privateTab");
    Click("dealersChoice");
    Step(0.25);
    ASSERT_TRUE(Find("privateTablePopup"));
    EXPECT_EQ(TableChoice::Variations, "variation");
    EXPECT_EQ(app.VariationText, "CLASSIC");
    EXPECT_FALSE(app.IsDealerVariation);

    Click("privateTablePopup/create");
    WaitForScene(Scenes::TEEN_PATTI_GAME);
    EXPECT_EQ(app.VariationText, "VARIATION");
    EXPECT_TRUE(app.IsDealerVariation);
}

// Uses a score with a fraction, 12345.678, at both ends of the slider. The full pocket is cut to
// 12,345; rounding would give 12,346 and so a chip that the player does not own.
TEST_F(Journey, LobbyBankSeatsNoChipsThatDoNotExist) {
    LogInToLobby();
    SettleLobby(*this);
    EditPlayer(&PlayerDataModel::Score, "12345.678");
    ChooseTable(*this, GameType::OPEN_TABLE);
    Step(0.25);

    // The pair is a position within the slider, so this click lands almost at its left end and
    // empties the pocket.
    Click(Get("bankPopup/share"), {0.01, 0.5});
    Click("bankPopup/ok");
    ASSERT_TRUE(Find("bankPopup")) << "an empty pocket goes nowhere";

    Click(Get("bankPopup/share"), {0.99, 0.5});
    EXPECT_EQ(TextOf("bankPopup/pocket"), "Poket Coin : 12,345");
    Click("bankPopup/ok");
    EXPECT_EQ(PlayerConfig::Player().Difference, "0");
}

// Spoils one piece of stored data at a time and expects the same refusal from the tile that needs
// it. Good copies are taken up front, because the cases overwrite what is stored.
TEST_F(Journey, LobbyRefusesAChoiceOnUnusableData) {
    LogInToLobby();
    SettleLobby(*this);
    const PlayerDataModel player = PlayerConfig::Player();
    const auto common = PlayerConfig::GetCommonData().value();
    // Starts from the copy and not from what is stored, so it also works after a case that saved
    // empty common data.
    const auto withBoots = [&](std::vector<JsonUtils::Bootsetting> boots) {
        auto changed = common;
        changed.bootsetting = std::move(boots);
        PlayerConfig::SaveCommonData(changed);
    };
    const struct {
        const char* tab;
        const char* tile;
        std::function<void()> spoil;
    } cases[] = {
        {"openTab", "openTable", [] { EditPlayer(&PlayerDataModel::Score, "plenty"); }},
        {"openTab", "openTable", [] { EditPlayer(&PlayerDataModel::TableCoin, ""); }},
        {"openTab", "openTable", [] { EditPlayer(&PlayerDataModel::TableCoin, "0"); }},
        {"openTab", "openTable", [] { PlayerConfig::SaveCommonData({}); }},
        {"privateTab", "privateClassic", [&] { withBoots({}); }},
        {"privateTab", "privateClassic",
         [&] {
             withBoots({{"100", "1000", "0"}});
         }},
        {"openTab", "classic", [] { PlayerConfig::SaveCommonData({}); }},
    };
    for (const auto& [tab, tile, spoil] : cases) {
        Click(tab);
        // Undoes the player edit of the case before. Otherwise the unreadable score would still be
        // there when the table coin is tested, and could cause the refusal by itself.
        PlayerConfig::SavePlayerData(player);
        spoil();
        Click(tile);
        EXPECT_THAT(TextOf("messagePopup/message").toStdString(), HasSubstr("has not loaded"));
        Step(0.6);
        Click("messagePopup/ok");
    }

    // The refusal has asked for the data again.
    Click("classicBoots/close");
    // Passes only if fresh common data has arrived: the last case saved an empty record, and the
    // test does not put its copy back.
    GoToTable(*this);
}

TEST_F(Journey, LobbyReconnect) {
    LogInToLobby();
    SettleLobby(*this);

    Line().Cut();
    WaitFor([] { return Find("reconnectPopup"); }, 1);
    Step(12);
    Snapshot("lobby_reconnecting");
    ASSERT_TRUE(Find("reconnectPopup"));
    Line().Restore();
    WaitFor([] { return !Find("reconnectPopup"); }, 6);
    SetChips(*this, 1234);

    ScriptedClient otherDevice(link);
    ASSERT_TRUE(otherDevice.LogIn(kUserName));
    WaitFor([] { return Find("blockPopup"); }, 15);
    EXPECT_TRUE(Sees("this account has logged in somewhere else"));
    Snapshot("lobby_logged_out");
    Click("blockPopup/ok");
    WaitForScene(Scenes::LOGIN_SCENE);
    // With the player and the credentials both gone, the next start cannot log in silently and
    // take the session back from the other device.
    EXPECT_FALSE(PlayerConfig::GetPlayerData());
    EXPECT_FALSE(SavedLogin::GetCredentials());
    EXPECT_THAT(handset.openedUrls, IsEmpty());
}

TEST_F(Journey, LobbyNotices) {
    LogInToLobby();
    SettleLobby(*this);

    const auto nearTheLimit = [](JsonUtils::GetScorePojo& score) {
        // One digit short of CoinLength: a length of 10 gives nine ones, 111111111.
        score.Points = QString(score.CoinLength.toInt() - 1, '1');
    };
    ReceiveScore(nearTheLimit);
    Snapshot("lobby_coin_limit");
    Click("coinLimitPopup/ok");
    ReceiveScore(nearTheLimit);
    EXPECT_FALSE(Find("coinLimitPopup"));
    // Moves the time of the last notice back by 18,002 seconds, five hours and two seconds, so
    // that the next score may show it again.
    PlayerConfig::SaveLimitTime(QDateTime::currentDateTime().addSecs(-5 * 3600 - 2).toString(Qt::ISODate));

    // A popup that was closed along with the one over it stays closed.
    Click("freeCoinsButton");
    ReceiveScore(nearTheLimit);
    Step(0.25);
    Click("coinLimitPopup/ok");
    ReceiveScore([](JsonUtils::GetScorePojo& score) {
        score.Points = "-5";
        score.IsActive = "False";
        score.StatusMessage = "Blocked";
        score.AppPath = "https://example.com/help";
    });
    EXPECT_FALSE(Find("invitePopup"));
    EXPECT_EQ(TextOf("coins"), "0");
    EXPECT_EQ(TextOf("blockPopup/message"), "Blocked");
    Step(0.25);
    Click("blockPopup/ok");
    EXPECT_THAT(handset.openedUrls, ElementsAre("https://example.com/help"));
    WaitForScene(Scenes::LOGIN_SCENE);
}

TEST_F(Journey, LobbyStartsFromWhatWasStored) {
    PracticeToLobby();
    SettleLobby(*this);
    EXPECT_FALSE(Find("privateTab") || Find("withdrawButton") || Find("winLoss"));

    // A win of 250 against bets of 900 makes the -650 expected below.
    SaveText("winloss_data", Json::Write(JsonUtils::ActorPlayedHistory{.TotalBet = 900, .TotalWin = 250}));
    PlayerConfig::SaveBotAvailabilioty(1);
    Click("homeButton");
    Step(0.25);
    Click("noBotPopup/ok");
    SettleLobby(*this);
    EXPECT_TRUE(Sees("-650"));
    Snapshot("lobby_practice");

    auto common = PlayerConfig::GetCommonData().value();
    // The game shows itself as version 1.0, so this value brings up the update popup, which must
    // keep the win and loss display and the bot notice away.
    common.signupbenefit.at(0).CurrentVersion = "1.01";
    PlayerConfig::SaveCommonData(common);
    Click("homeButton");
    Snapshot("lobby_update", 3);
    EXPECT_FALSE(Find("winLoss") || Find("noBotPopup"));
    Click("updatePopup/ok");
    ASSERT_EQ(handset.openedUrls.size(), 1);
    EXPECT_THAT(handset.openedUrls[0].toStdString(), EndsWith("/store/apps/details?id=com.cards.vellorin&hl=en_IN"));
    EXPECT_TRUE(Find("updatePopup"));
    EXPECT_FALSE(ChooseGameSceneScript::Instance->IsEnable);
}

TEST_F(Journey, LobbyLinksAGuestAndSignsOut) {
    LogInToLobby();
    SettleLobby(*this);
    const auto guest = PlayerId();

    Click("socialButton");
    Snapshot("lobby_link");
    Click("socialQuestion/yes");
    Step(0.5);
    Type("signIn/firstName", "Asha");
    Type("signIn/lastName", "Rao");
    Click("signIn/continue");
    WaitFor([] { return PlayerConfig::Player().IsGuest == "false"; });
    // Linking keeps the guest's account, in contrast to a social login after a log out, which gets
    // a new id.
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_FALSE(SavedLogin::GetSocialAccount().value().facebookId.isEmpty());
    EXPECT_FALSE(Find("logoutButton")) << "the social button signs out now";

    Click("socialButton");
    Step(0.25);
    EXPECT_TRUE(Sees("Log out of this account"));
    Click("socialQuestion/yes");
    WaitForScene(Scenes::LOGIN_SCENE);
    EXPECT_FALSE(SavedLogin::GetSocialAccount());
}

TEST_F(Journey, LobbyOpensUpOnceAPracticePlayerIsSignedIn) {
    PracticeToLobby();
    SettleLobby(*this);
    const auto signIn = [this] {
        Click("socialButton");
        Step(0.25);
        Click("socialQuestion/yes");
        Step(0.5);
        Type("signIn/firstName", "Asha");
        Click("signIn/continue");
        Step(0.5);
    };

    ExpectProblem("readonly database");
    // query_only makes SQLite refuse changes while reads go on working, so the server can still
    // answer but cannot save the account.
    Books().database.RunScript("PRAGMA query_only = ON");
    signIn();
    EXPECT_NE(TextOf("messagePopup/message"), "");
    Click("messagePopup/ok");
    EXPECT_FALSE(Find("busy") || Find("privateTab") || Find("withdrawButton"));
    EXPECT_EQ(GameController::Instance->GameFor, GameController::kPractice);

    Books().database.RunScript("PRAGMA query_only = OFF");
    signIn();
    EXPECT_TRUE(Find("privateTab") && Find("withdrawButton"));
    for (const char* reward : {"bonusPopup/ok", "giftPopup/ok"}) {
        WaitFor([reward] { return Find(reward); }, 5);
        Step(0.25);
        Click(reward);
    }
}

// Looks for clipped texts in each view and language. A row of taps starts where the row before it
// ended, often by closing that row's popup, so rows cannot be moved or dropped on their own.
TEST_F(Journey, LobbyFitsInEveryLanguage) {
    LogInToLobby();
    SettleLobby(*this);
    const struct {
        const char* picture;
        QStringList taps;
    } views[] = {
        {"home", {}},
        {"boots", {"dealersChoice"}},
        {"variations", {"dealersChoiceBoots/close", "variations"}},
        {"coming_soon", {"royal"}},
        {"private", {"comingSoonPopup/ok", "privateTab"}},
        {"private_joker", {"variations", "joker"}},
        {"invite", {"privateTablePopup/close", "openTab", "freeCoinsButton"}},
        {"enter_code", {"enterCode"}},
        {"withdraw", {"enterCodePopup/close", "withdrawButton"}},
        {"transactions", {"transactions"}},
        {"friends", {"transactionsPopup/close", "withdrawPopup/close", "friendsButton"}},
        {"log_out", {"friendsPanel/close", "logoutButton"}},
    };
    // Taken once and used after each language switch, so it relies on the lobby's scripts living
    // through SwitchLanguage.
    ChoosePopScript& hub = *ChooseGameSceneScript::Instance->ChoosePopScripts;
    const std::pair<const char*, void (ChoosePopScript::*)()> popups[] = {
        {"about", &ChoosePopScript::ShowAboutPopup},
        {"support", &ChoosePopScript::ShowSupportPopup},
        {"ranges", &ChoosePopScript::ShowRangePopup}};
    for (const QString language : {"English", "Hindi", "Gujrati", "Bengali"}) {
        SwitchLanguage(language);
        const auto look = [&](const QString& picture) {
            if (language == "English" || language == "Hindi") Snapshot("lobby_" + picture + "_" + language.toLower());
            EXPECT_THAT(ClippedTexts(), IsEmpty()) << picture.toStdString();
            EXPECT_FALSE(Sees("lobby_")) << picture.toStdString();
        };
        for (const auto& [picture, taps] : views) {
            for (const QString& tap : taps) {
                Click(tap);
                Step(0.55);
            }
            look(picture);
        }
        // The last row leaves the log out question open. It has to go before the popups are shown
        // and before the next language starts from the plain lobby.
        Click("logoutQuestion/no");
        for (const auto& [picture, show] : popups) {
            (hub.*show)();
            look(picture);
            hub.HideMainOverlays();
        }
    }
}

// Nothing in the game posts these yet; a scene or a later feature may.
TEST_F(Journey, LobbyAnswersNoticesFromElsewhere) {
    LogInToLobby();
    SettleLobby(*this);
    ChooseGameSceneScript& lobby = *ChooseGameSceneScript::Instance;

    lobby.Post("BotNotAvailable");
    Step(0.25);
    Click("noBotPopup/ok");
    EXPECT_FALSE(Find("hub"));

    ClearLog();
    // A post with no text only raises the flag, while the one with "1" also starts the plan
    // purchase.
    lobby.Post("BeforPurchageClick", QString());
    Step(0.25);
    EXPECT_TRUE(lobby.isBeforPurchage);
    EXPECT_FALSE(Logged("Called planpurchase"));
    lobby.Post("BeforPurchageClick", QString("1"));
    Step(0.25);
    EXPECT_TRUE(Logged("Called planpurchase"));

    lobby.HandleNotificationReceived({.body = "hello", .additionalData = {{{"logout", "false"}}}});
    Step(0.25);
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);
    // The value comes with quotation marks of its own here and must still count as true; the plain
    // "false" above kept the player in the lobby.
    lobby.HandleNotificationReceived({.body = "bye", .additionalData = {{{"logout", "\"true\""}}}});
    WaitForScene(Scenes::LOGIN_SCENE);
    EXPECT_FALSE(PlayerConfig::GetPlayerData());
}
