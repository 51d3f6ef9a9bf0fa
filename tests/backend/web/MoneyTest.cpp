/*
 * Checks the chips a player gains or loses through the web methods: timed bonus, one-time gift,
 * referral, purchase, video bonus, notification rewards and withdrawal. Each test sends requests
 * through scripted clients on a simulated link and compares the replies with the balance in the
 * books, which starts at 50,000. Most rewards are asked for twice, because paying once matters as
 * much as paying. The last test breaks database writes and expects refused operations to leave
 * balances, rewards and passwords as they were.
 */
#include "backend/web/WebFixture.h"
#include "support/link/Career.h"

namespace {

using namespace std::chrono_literals;

using WebMoney = WebFixture;
using Faults = WebFixture;

// The receipt belongs to plan 1 and is worth 25,000 chips; sent with plan 6 it pays nothing.
const WebRpcParams kPurchase{{"PlanId", "1"}, {"Receipt", "test-store:chips_handful:42"}};
constexpr auto kMobile = "9876543210";

QDateTime DateOf(const JsonValue& text) {
    return QDateTime::fromString(text.ToString(), Qt::ISODate);
}

TEST_F(WebMoney, TheBonusIsReadyAtOnceAndThenEveryFourHours) {
    const JsonValue ready = UserData(ann)["bonustime"].Items().at(0);
    // Both stamps come from the same reply, so the check doesn't depend on the clock of the
    // machine running the test. Equal stamps mean there is nothing to wait for.
    EXPECT_EQ(DateOf(ready["UpComingRedeemOn"]), DateOf(ready["CurrentDate"]));

    const JsonValue paid = ann.AskFor("redeembonus");
    EXPECT_EQ(paid["TotalCoins"], "52500");
    EXPECT_EQ(DateOf(paid["CurrentDate"]).secsTo(DateOf(paid["UpComingRedeemOn"])), 4 * 3600);

    // The wait runs on while ann is offline: she reconnects one second before the four hours are
    // up and is still refused.
    bob.Line().Cut();
    ann.Line().Cut();
    link.Advance(4h - 1s);
    ann.Line().Restore();
    ASSERT_TRUE(ann.Connect());
    // An early request is answered as getbonustime instead of redeembonus, and the balance stays
    // at 52,500.
    EXPECT_EQ(ann.AskFor("redeembonus")["Method"], "getbonustime");
    EXPECT_EQ(ChipsOf(ann), 52'500);
    link.Advance(1s);
    EXPECT_EQ(ann.AskFor("redeembonus")["TotalCoins"], "55000");
}

TEST_F(WebMoney, TheGiftComesOnceAfterTheBonusWithTotalsThatAddUp) {
    EXPECT_TRUE(UserData(ann)["redeemoffer"].Items().empty());
    ann.Ask("redeembonus");

    const JsonValue data = UserData(ann);
    const JsonValue gift = data["redeemoffer"].Items().at(0);
    // Points is the balance before the gift, while TotalCoins below already includes it. Reading
    // the user data is what pays the gift, so ChipsOf must be read after that reply.
    EXPECT_EQ(data["Score"].Items().at(0)["Points"].ToDecimal() + gift["OfferCoins"].ToDecimal(), ChipsOf(ann));
    EXPECT_EQ(gift["TotalCoins"].ToDecimal(), ChipsOf(ann));

    EXPECT_TRUE(UserData(ann)["redeemoffer"].Items().empty());
    // The gift was credited with the user data, so asking for it by name adds nothing.
    EXPECT_EQ(ann.AskFor("RedeemOffer")["OfferCoins"], "0");
}

TEST_F(WebMoney, AReferralPaysEachSideOnce) {
    const auto redeem = [](ScriptedClient& player, const QString& code) {
        return player.AskFor("redeemreferral", {{"ReferralCode", code}})["Status"];
    };
    const QString code = ann.login["RefferCode"].ToString();
    ASSERT_TRUE(stranger.LogInForPractice("tablet"));
    // Neither a player's own code nor a practice login can earn the reward, and both get the same
    // answer as an unknown code. None of these refusals uses up bob's one redemption.
    EXPECT_EQ(redeem(ann, code), "Invalid Referral Code");
    EXPECT_EQ(redeem(stranger, code), "Invalid Referral Code");
    EXPECT_EQ(redeem(bob, "NOBODY"), "Invalid Referral Code");
    // Codes match in either case. This pays bob 5,000, and the repeat in upper case counts as the
    // same redemption.
    EXPECT_EQ(redeem(bob, code.toLower()), "Redeemed");
    EXPECT_EQ(redeem(bob, code), "Already Redeemed");
    EXPECT_EQ(ChipsOf(bob), 55'000);

    // The inviter's reward waits until the invitee has really played.
    PlayHands(Books(), IdOf(bob), backend::FreeChips::kHandsBeforeGiving - 1);
    EXPECT_THAT(ann.AskFor("notificationlist")["Msg"].ToString().toStdString(), testing::StartsWith("Welcome"))
        << "the welcome alone";
    PlayHands(Books(), IdOf(bob), 1);
    const JsonValue inbox = ann.AskFor("notificationlist");
    EXPECT_EQ(inbox.Items().at(0)["Msg"],
              "Bob has played 20 hands since using your referral code. Tap here for 10,000 chips.");
    ASSERT_EQ(inbox.Items().size(), 2u);
    // Bob tries each of ann's messages first and gains nothing, then ann reads each twice and is
    // paid once.
    for (const JsonValue& message : inbox.Items()) {
        for (ScriptedClient* reader : {&bob, &ann, &ann})
            reader->Ask("readnotification", {{"Id", message["Id"].ToString()}});
    }
    // 50,000 + 10,000 for the referral + 1,000 for the welcome message.
    EXPECT_EQ(ChipsOf(ann), 61'000);
    EXPECT_EQ(ChipsOf(bob), 55'000);
    EXPECT_EQ(ann.Ask("notificationlist"), R"([{"Method":"notificationlist"}])");
}

TEST_F(WebMoney, AReceiptPaysOnceForItsOwnPlanAndAClientsWordNever) {
    // Three requests that must not pay: a receipt for another plan, an empty receipt, and a
    // balance claimed by the client itself.
    ann.Ask("planpurchase", {{"PlanId", "6"}, {"Receipt", kPurchase["Receipt"]}});
    ann.Ask("planpurchase", {{"PlanId", "1"}, {"Receipt", ""}});
    ann.Ask("UpdatePoints", {{"Points", "1000000"}});
    EXPECT_EQ(ChipsOf(ann), 50'000);

    EXPECT_EQ(ann.AskFor("planpurchase", kPurchase)["Points"], "75000");
    // Sending the receipt again repeats the balance without a second credit, so a client may
    // retry. For bob the receipt is already spent, and he stays at 50,000.
    EXPECT_EQ(ann.AskFor("planpurchase", kPurchase)["Points"], "75000");
    EXPECT_EQ(bob.AskFor("planpurchase", kPurchase)["Points"], "50000");

    EXPECT_EQ(bob.AskFor("redeemvideobonus")["TotalCoins"], "50500");
    EXPECT_EQ(bob.AskFor("redeemvideobonus")["TotalCoins"], "50500");
}

TEST(WebReceipts, AreNotHonouredUnlessAskedFor) {
    // This link sets only the hashing cost, kept low for speed, and leaves the receipt setting at
    // its default. The purchase that pays in the fixture therefore pays nothing here.
    Link link(1, {.web = {.scryptCostLog2 = 4}});
    ScriptedClient ann(link);
    ASSERT_TRUE(ann.LogIn("Ann"));
    EXPECT_EQ(ann.AskFor("planpurchase", kPurchase)["Points"], "50000");
}

TEST_F(WebMoney, AWithdrawalDebitsAWholeAmountFromTheMinimumToBelowTheBalance) {
    // The amount must be plain digits for a whole number, at least 500 and less than the balance.
    // So 499 falls just short, and 50000 fails because it would empty the account. A refusal
    // reports "0" coins.
    for (const char* coins : {"", "NaN", "1e3", "-500", "499", "500.5", "50000", "79228162514264337593543950335"}) {
        EXPECT_EQ(ann.AskFor("withdrawalrequest", {{"Coins", coins}, {"MobileNo", kMobile}})["Coins"], "0") << coins;
    }
    ASSERT_TRUE(stranger.LogInForPractice("tablet"));
    EXPECT_EQ(stranger.AskFor("withdrawalrequest", {{"Coins", "500"}, {"MobileNo", kMobile}})["Coins"], "0");

    EXPECT_EQ(ann.AskFor("withdrawalrequest", {{"Coins", "500"}, {"MobileNo", kMobile}})["Coins"], "500");
    EXPECT_EQ(ChipsOf(ann), 49'500);
}

TEST_F(WebMoney, AWithdrawalToWhatIsNoMobileNumberIsRefusedAndDebitsNothing) {
    const auto withdrawals = [&] {
        return Books().database.Select("SELECT mobile_number FROM withdrawals", {}, &backend::Database::Row::Text);
    };
    // One leading plus is allowed, followed by 8 to 15 digits: 1234567 has seven and the long one
    // sixteen. Spaces inside the number are refused, and so are digits outside ASCII.
    for (const char* number : {"abc", "", "   ", "+", "1234567", "++919876543210", "98765 43210", "9876543210x",
                               "+1234567890123456", "'; DROP TABLE entries --", "٩٨٧٦٥٤٣٢١٠"}) {
        const JsonValue answer = ann.AskFor("withdrawalrequest", {{"Coins", "1000"}, {"MobileNo", number}});
        EXPECT_EQ(answer["Coins"], "0") << number;
        EXPECT_THAT(answer["Msg"].ToString().toStdString(), testing::HasSubstr("mobile number of 8 to 15 digits"))
            << number;
    }
    // The table's form asks for no number.
    EXPECT_THAT(ann.AskFor("withdrawalrequest", {{"Coins", "1000"}})["Msg"].ToString().toStdString(),
                testing::HasSubstr("from the lobby first"));
    EXPECT_EQ(ChipsOf(ann), 50'000);
    EXPECT_THAT(withdrawals(), testing::IsEmpty());

    // Spaces around a number are trimmed before it is stored, as the list below shows.
    for (const char* number : {"+919876543210", " 98765432 "}) {
        EXPECT_EQ(ann.AskFor("withdrawalrequest", {{"Coins", "1000"}, {"MobileNo", number}})["Coins"], "1000");
    }
    // Without a number, the last accepted one is used again, so 98765432 is stored twice. Before
    // any number had been accepted, the same request was refused.
    EXPECT_EQ(ann.AskFor("withdrawalrequest", {{"Coins", "1000"}})["Coins"], "1000");
    EXPECT_THAT(withdrawals(), testing::ElementsAre("+919876543210", "98765432", "98765432"));
    EXPECT_EQ(ChipsOf(ann), 47'000);
}

TEST_F(Faults, AFailingDatabaseWriteRefusesTheOperation) {
    // Both parameters are fetched before writes start to fail, so that the requests below are
    // valid and only the database can refuse them.
    const WebRpcParams referral{{"ReferralCode", bob.login["RefferCode"].ToString()}};
    const WebRpcParams message{{"Id", ann.AskFor("notificationlist")["Id"].ToString()}};
    const std::pair<QString, WebRpcParams> rewards[] = {
        {"redeembonus", {}}, {"planpurchase", kPurchase}, {"redeemreferral", referral}, {"readnotification", message}};

    // The first fails at the start of a transaction, the second after most of it has been written.
    const backend::Sql breakages[] = {
        "PRAGMA query_only = ON",
        "PRAGMA query_only = OFF;"
        "CREATE TRIGGER no_balances BEFORE INSERT ON balances BEGIN SELECT RAISE(FAIL, 'disk full'); END;"
        "CREATE TRIGGER no_passwords BEFORE UPDATE OF password_hash ON accounts BEGIN SELECT RAISE(FAIL, 'disk full'); "
        "END"};
    // The second script must switch query_only off first, since creating a trigger is itself a
    // write. RAISE(FAIL) stops the statement but leaves the transaction open with its earlier
    // changes, so the balance holds only if the server rolls back.
    for (const backend::Sql breakage : breakages) {
        Books().database.RunScript(breakage);
        for (const auto& [method, params] : rewards) EXPECT_FALSE(ann.Ask(method, params)) << method.toStdString();
        EXPECT_EQ(ann.AskFor("withdrawalrequest", {{"Coins", "500"}, {"MobileNo", kMobile}})["Coins"], "0");
        EXPECT_EQ(ann.AskFor("changepassword", {{"NewPassword", "new"}})["Status"], false);
        EXPECT_EQ(PasswordLogin(stranger, "Cy", "secret")["IsActive"], false);
        EXPECT_EQ(ChipsOf(ann), 50'000);
    }

    // Nothing was used up by the attempts.
    Books().database.RunScript("DROP TRIGGER no_balances; DROP TRIGGER no_passwords");
    // The same requests now succeed, which shows that no bonus, receipt, referral or message was
    // marked as used by a failed attempt.
    for (const auto& [method, params] : rewards) ann.Ask(method, params);
    EXPECT_EQ(ChipsOf(ann), 50'000 + 2'500 + 25'000 + 5'000 + 1'000);
    // The name Cy is still free to take with a different password, and Ann's old password still
    // works, so neither failed password write left a trace.
    EXPECT_TRUE(stranger.LogIn("Cy", "another"));
    EXPECT_TRUE(ann.LogIn("Ann"));
}

}  // namespace
