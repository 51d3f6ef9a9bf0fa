/*
 * Follows a new account through the chips it can be given and the chips it can withdraw. The
 * helpers collect popups and compare the balance in the places that hold it, so each payment is
 * checked before the next is added. Server records are deleted where a bonus has to fall due
 * early, and answers are handed in where a countdown needs exact dates.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "foundation/saved/PlayerConfig.h"
#include "lobby/ChooseGameSceneScript.h"
#include "support/journey/LobbySteps.h"

namespace {

// The server, the lobby's header and the saved profile each hold the balance, and one can lag
// behind the others. It therefore holds only in the lobby, once the last popup has been collected.
void ExpectBalance(Journey& journey, const Decimal& chips) {
    EXPECT_EQ(journey.ServerChips(), chips);
    EXPECT_EQ(Journey::TextOf("coins"), chips.ToGroupedString());
    EXPECT_EQ(Decimal::Parse(PlayerConfig::Player().Score), chips);
}

void Collect(Journey& journey, const QString& popup, const QString& message) {
    journey.WaitFor([&] { return Journey::Find(popup); }, 5);
    journey.Step(0.25);
    EXPECT_EQ(Journey::TextOf(popup + "/message"), message);
    journey.Click(popup + "/ok");
    journey.Step(0.25);
}

// A refused code leaves the popup open, so the next one is typed straight into it. Only when it is
// closed is the way through the free coins button taken.
void EnterCode(Journey& journey, const QString& code) {
    if (!Journey::Find("enterCodePopup")) {
        journey.Click("freeCoinsButton");
        journey.Step(0.25);
        journey.Click("invitePopup/enterCode");
        journey.Step(0.25);
    }
    journey.Type("enterCodePopup/code", code);
    journey.Click("enterCodePopup/ok");
    journey.Step(0.25);
}

}  // namespace

TEST_F(Journey, FreeCoins) {
    LogInToLobby();
    WaitFor([] { return Find("bonusPopup"); }, 5);
    // A player who takes their time is not paid twice, and the header does not run ahead.
    Snapshot("lobby_bonus", 25);
    EXPECT_EQ(TextOf("coins"), "50,000");
    Collect(*this, "bonusPopup", "You Get 2,500 Bonus Coins.");
    ExpectBalance(*this, 52'500);
    // The countdown was already running while the popup stood open: some 25 seconds off four hours
    // leave 03:59:3x. Had it started with the tap on ok, it would still read close to 04:00:00.
    EXPECT_TRUE(TextOf("bonusButton").startsWith("03:59:3"));

    WaitFor([] { return Find("giftPopup"); }, 5);
    Snapshot("lobby_gift");
    Collect(*this, "giftPopup", "A welcome gift for you: 5,000 chips and 15 hammers!");
    ExpectBalance(*this, 57'500);
    Click("bonusButton");
    // StepUntil() gives false when the time passes without the condition, so an early tap must
    // bring up nothing for 15 seconds.
    EXPECT_FALSE(StepUntil([] { return Find("hub"); }, 15));

    ScriptedClient ravi(link);
    ASSERT_TRUE(ravi.LogIn("ravi"));
    const QString ownCode = PlayerConfig::Player().RefferCode;
    // The player's own code is refused in the same words as one that nobody has.
    for (const QString& code : {ownCode, QString("NOSUCH")}) {
        EnterCode(*this, code);
        EXPECT_EQ(TextOf("enterCodePopup/message"), "Invalid Referral Code");
    }
    EnterCode(*this, ravi.login["RefferCode"].ToString());
    Collect(*this, "bonusPopup", "You Get 5,000 Bonus Coins.");
    // The same code again pays nothing: the balance stays at 57,500 + 5,000 = 62,500.
    EnterCode(*this, ravi.login["RefferCode"].ToString());
    EXPECT_EQ(TextOf("enterCodePopup/message"), "Already Redeemed");
    Click("enterCodePopup/close");
    ExpectBalance(*this, 62'500);

    Click("freeCoinsButton");
    Step(0.25);
    EXPECT_EQ(TextOf("referralCode"), ownCode);
    Click("invitePopup/share");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(ownCode));

    Click("inboxButton");
    Step(0.25);
    Click("inboxPopup/message");
    Collect(*this, "bonusPopup", "You Get 1,000 Bonus Coins.");
    Click("inboxButton");
    Step(0.25);
    // A message that has paid is gone from the list, so its 1,000 can't be collected again.
    EXPECT_FALSE(Find("inboxPopup/message"));
    ExpectBalance(*this, 63'500);
    EXPECT_TRUE(Books().ledger.Audit());
}

TEST_F(Journey, BonusCountsDownAndIsTakenWithATap) {
    LogInToLobby();
    SettleLobby(*this);
    // Both dates are given, so the countdown starts from their difference and not from the day on
    // which the test runs.
    const auto receiveBonusTime = [](const QString& next) {
        const JsonUtils::BonusData bonus{
            .Method = "getbonustime", .CurrentDate = "2026-01-01T10:00:00Z", .UpComingRedeemOn = next};
        ReceiveAnswer("[" + Json::Write(bonus) + "]");
    };

    // A new countdown replaces the old, which would have run out.
    receiveBonusTime("2026-01-01T10:00:01Z");
    // The dates lie 25 hours and 30 minutes apart, and the label shows the part beyond the whole
    // day, 01:30:00. If the first countdown of one second still ran, the two seconds below would
    // make the bonus ready.
    receiveBonusTime("2026-01-02T11:30:00Z");
    EXPECT_EQ(TextOf("bonusButton"), "01:30:00");
    Step(2);
    EXPECT_EQ(TextOf("bonusButton"), "01:29:58");
    EXPECT_FALSE(Find("bonusReady"));

    receiveBonusTime("2026-01-01T10:00:01Z");
    Step(1.1);
    EXPECT_EQ(TextOf("bonusButton"), "Get Bonus");
    EXPECT_TRUE(Find("bonusReady"));
    Snapshot("lobby_bonus_ready");

    // The handed-in dates changed only the game's countdown. The server keeps its own record of
    // the bonus paid at the start, which has to go before it pays again.
    Books().database.Execute("DELETE FROM timed_rewards");
    Click("bonusButton");
    Collect(*this, "bonusPopup", "You Get 2,500 Bonus Coins.");
    ExpectBalance(*this, 60'000);
    // The log is emptied first, because the tap above has left its own call there. The ten seconds
    // then show that the game doesn't redeem by itself.
    ClearLog();
    Step(10);
    EXPECT_FALSE(Logged("Called redeembonus"));
}

TEST_F(Journey, BonusThatFallsDueInTheLobbyWaitsForTheTap) {
    LogInToLobby();
    SettleLobby(*this);
    ChooseGameSceneScript& lobby = *ChooseGameSceneScript::Instance;
    const QDateTime now = QDateTime::currentDateTime();
    Books().database.Execute("DELETE FROM timed_rewards");
    // Start and end are the same moment, so this countdown has nothing left to run and the bonus
    // is due at once.
    lobby.StartRoutine(lobby.TimeDemo(now, now));

    EXPECT_FALSE(StepUntil([] { return Find("hub"); }, 25));
    Click("bonusButton");
    Collect(*this, "bonusPopup", "You Get 2,500 Bonus Coins.");
    ExpectBalance(*this, 60'000);
}

TEST_F(Journey, Withdrawal) {
    LogInToLobby();
    SettleLobby(*this);
    // Needs the withdrawal popup open. The notice lies over it, so its text is read and it is
    // closed before the next amount can be typed.
    const auto withdraw = [&](const QString& amount) {
        Type("withdrawPopup/amount", amount);
        Click("withdrawPopup/ok");
        Step(0.25);
        const QString message = TextOf("infoPopup/message");
        Click("infoPopup/ok");
        return message;
    };
    Click("withdrawButton");
    Step(0.25);
    Type("withdrawPopup/mobile", "9876543210");

    // "NaN" and "1e9" count as no amount, although a number parser may accept them. The whole
    // balance of 57,500 is refused too, as the amount must be less, and 499 is one below the
    // minimum.
    const std::pair<QString, QString> refusals[] = {
        {"  ", "Please enter amount."},
        {"NaN", "Please enter amount."},
        {"1e9", "Please enter amount."},
        {"-5", "Please enter amount."},
        {"57500", "Withdrawn amount must be less than available amount"},
        {"499", "Minimum withdrawn amount is 500 coins"},
    };
    for (const auto& [amount, message] : refusals) EXPECT_EQ(withdraw(amount), message) << amount.toStdString();
    EXPECT_EQ(ServerChips(), 57'500);

    // Spaces around the amount are ignored, and 500 itself is enough.
    EXPECT_TRUE(withdraw(" 500 ").startsWith("Your withdrawal of 500 coins has been recorded."));
    EXPECT_FALSE(Find("withdrawPopup"));
    // The header follows the server with a delay, so it gets up to 11 seconds to show 57,500 -
    // 500.
    WaitFor([] { return TextOf("coins") == "57,000"; }, 11);
    ExpectBalance(*this, 57'000);

    Click("withdrawButton");
    Step(0.25);
    // The amount starts empty again, while the number to pay to is remembered.
    EXPECT_EQ(TextOf("withdrawPopup/amount"), "");
    EXPECT_EQ(TextOf("withdrawPopup/mobile"), "9876543210");
    Click("withdrawPopup/transactions");
    Step(0.25);
    Click("transactionsPopup/ok");
    ASSERT_EQ(handset.openedUrls.size(), 1);
    // Only the path and the query are kept, so the page is asked of the linked server directly.
    const QByteArray target = QUrl(handset.openedUrls[0]).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    EXPECT_TRUE(link.Http({.method = "GET", .target = target}).body.contains("Withdrawal"));
}
