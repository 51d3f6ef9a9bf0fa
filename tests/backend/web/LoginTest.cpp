#include <QDirIterator>
#include <QFile>

#include "backend/web/WebFixture.h"

namespace {

using namespace std::chrono_literals;

class WebLogin : public WebFixture {
protected:
    static JsonValue SocialLogin(ScriptedClient& player, const QString& socialId, const QString& device) {
        player.Connect();
        return player.AskFor("CreateProfile", {{"Name", "Ann Rao"}, {"FacebookId", socialId}, {"DeviceId", device}});
    }
};

TEST_F(WebLogin, ANewNameRegistersAndOnlyItsPasswordOpensItAgain) {
    EXPECT_EQ(ann.login["Points"], "50000");
    EXPECT_EQ(ann.login["Hammer"], "45");
    EXPECT_EQ(ann.login["IsGuest"], "true");
    EXPECT_EQ(ann.login["Password"], ScriptedClient::kPassword);

    const std::pair<QString, QString> refused[] = {
        {"Ann", "wrong"}, {"Ann", ""}, {" ", "secret"}, {QString(25, 'a'), "secret"}, {"Ann\u202e", "secret"}};
    for (const auto& [name, password] : refused) {
        const JsonValue answer = PasswordLogin(stranger, name, password);
        EXPECT_EQ(answer["IsActive"], false);
        EXPECT_NE(answer["LogoutMsg"], "");
        EXPECT_EQ(stranger.Client().UserId(), "");
    }
    EXPECT_EQ(PasswordLogin(stranger, "ann", ScriptedClient::kPassword)["UserId"], ann.UserId());
}

TEST_F(WebLogin, TwoRegistrationsOfOneNameAtOnceMakeOneAccountWithTheFirstPassword) {
    ann.Client().WebRpc("CreateProfile", {{"UserName", "Cy"}, {"Password", "first"}});
    bob.Client().WebRpc("CreateProfile", {{"UserName", "Cy"}, {"Password", "second"}});
    link.Pump();
    EXPECT_EQ(ann.AskFor("GetProfile", {{"UserId", ann.Client().UserId()}})["Name"], "Cy");
    EXPECT_EQ(bob.AskFor("GetProfile")["Name"], "Bob");
}

TEST_F(WebLogin, GuessingIsCutOffForAMinuteWithoutLockingThePlayerOut) {
    for (int guess = 0; guess < 5; ++guess) PasswordLogin(stranger, "Ann", "guess");
    EXPECT_EQ(PasswordLogin(stranger, "Ann", ScriptedClient::kPassword)["IsActive"], false);
    EXPECT_TRUE(ann.LogIn("Ann"));
    link.Advance(61s);
    EXPECT_TRUE(stranger.LogIn("Ann"));
}

TEST_F(WebLogin, OneAddressCannotFillTheQueueOfHashes) {
    constexpr int kFlood = 40;
    ScriptedClient honest(link);
    ASSERT_TRUE(stranger.Connect() && honest.Connect());
    for (int number = 0; number < kFlood; ++number) {
        stranger.Client().WebRpc("CreateProfile", {{"UserName", QString::number(number)}, {"Password", "x"}});
    }
    EXPECT_TRUE(honest.LogIn("Cy"));
    EXPECT_FALSE(Books().accounts.FindByUserName(QString::number(kFlood - 1)));
    EXPECT_TRUE(stranger.LogIn("Di")) << "once its queue has drained";
}

TEST_F(WebLogin, OnlyTheCommonDataIsServedWithoutALoginAndNobodyActsForAnother) {
    stranger.Connect();
    EXPECT_EQ(stranger.AskFor("defaultuserdata")["tablerules"].Items().at(4)["MaxPot"], "-1");
    for (const char* method : {"GetProfile", "redeembonus", "withdrawalrequest", "changepassword", "createtable"}) {
        const WebRpcParams asAnn{{"UserId", ann.UserId()}, {"Coins", "500"}, {"NewPassword", "mine"}};
        EXPECT_FALSE(stranger.Ask(method, asAnn)) << method;
        EXPECT_FALSE(bob.Ask(method, asAnn)) << method;
    }
    EXPECT_EQ(ChipsOf(ann), 50'000);
}

TEST_F(WebLogin, ANewLoginReplacesTheOldUnlessThatOneIsAtATable) {
    ASSERT_TRUE(ann.JoinOrCreate("room", "normal_table1150", {}));
    EXPECT_EQ(PasswordLogin(stranger, "Ann", ScriptedClient::kPassword)["AlreadyPlaying"], true);
    EXPECT_EQ(UserData(ann)["Score"].Items().at(0)["IsSessionKey"], "1");

    ASSERT_TRUE(ann.Leave() && stranger.LogIn("Ann"));
    const JsonValue score = UserData(ann)["Score"].Items().at(0);
    EXPECT_EQ(score["IsSessionKey"], "0");
    EXPECT_EQ(score["Points"], "0");
}

TEST_F(WebLogin, ALoginOutlivesTheServer) {
    link.Restart();
    link.Pump();
    ASSERT_TRUE(ann.Connect());
    EXPECT_EQ(UserData(ann)["Score"].Items().at(0)["IsSessionKey"], "1");
    EXPECT_FALSE(link.Server().Web().Resume(ann.UserId() + ':' + bob.login["SessionKey"].ToString()));
}

TEST_F(WebLogin, APracticeAccountGoesByDeviceAndIsNeverLinked) {
    ASSERT_TRUE(stranger.LogInForPractice("tablet"));
    const QString first = stranger.UserId();
    EXPECT_EQ(stranger.login["UserType"], "Practice");
    EXPECT_NE(SocialLogin(stranger, "77", "tablet")["UserId"], first);
    ASSERT_TRUE(bob.LogInForPractice("tablet"));
    EXPECT_EQ(bob.UserId(), first);
}

TEST_F(WebLogin, ASocialIdLinksToTheGuestAndThenWorksFromThatDeviceOnly) {
    const JsonValue linked = SocialLogin(ann, "77", "phone");
    EXPECT_EQ(linked["UserId"], ann.UserId());
    EXPECT_EQ(linked["IsGuest"], "false");
    EXPECT_EQ(linked["Name"], "Ann Rao");

    EXPECT_EQ(SocialLogin(stranger, "77", "other phone")["IsActive"], false);
    EXPECT_EQ(SocialLogin(stranger, "77", "phone")["UserId"], ann.UserId());
}

TEST_F(WebLogin, AChangedPasswordWorksAndNoSecretIsInAFileOrTheLog) {
    static QByteArray written;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { written += line.toUtf8(); });
    EXPECT_EQ(ann.AskFor("changepassword", {{"NewPassword", "battery staple"}})["Status"], true);
    EXPECT_FALSE(ann.LogIn("Ann"));
    EXPECT_TRUE(ann.LogIn("Ann", "battery staple"));
    EXPECT_TRUE(stranger.LogInForPractice("my tablet"));
    qInstallMessageHandler(previous);

    for (QDirIterator files(link.DataFolder(), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written += file.readAll();
    }
    EXPECT_TRUE(written.contains("scrypt:"));
    for (const QString& secret :
         QStringList{ScriptedClient::kPassword, "battery staple", "my tablet", ann.login["SessionKey"].ToString()}) {
        EXPECT_FALSE(written.contains(secret.toUtf8())) << secret.toStdString();
    }
}

TEST_F(WebLogin, EveryAnswerNamesItsMethodInTheShapeThatClientsRead) {
    const QStringList objects{
        "getplanlist",           "defaultuserdata",        "getuserdatanew", "withdrawalrequest", "getplayerstatistics",
        "sendinvitegamerequest", "sendremovebuddyrequest", "getroomname",    "changepassword"};
    const QStringList rows{
        "CreateProfile", "GetProfile",   "UpdatePoints",     "UpdateHammer",    "getscorewithsessionkeyappversion",
        "planpurchase",  "createtable",  "jointable",        "redeemreferral",  "readnotification",
        "invitedata",    "getbonustime", "redeembonus",      "SignUpBenefit",   "updatedevicetoken",
        "RedeemOffer",   "getstageplan", "updateprofilepic", "redeemvideobonus"};
    const QStringList lists{"notificationlist", "GetChatMessage", "getGameTableRules", "GetAvatarImage",
                            "getplayergamehistory"};

    for (const QString& method : objects + rows + lists) {
        SCOPED_TRACE(method.toStdString());
        const QString text = ann.Ask(method).value();
        const JsonValue answer = JsonValue::Parse(rows.contains(method) ? text.sliced(1, text.size() - 2) : text);
        EXPECT_EQ((lists.contains(method) ? answer.Items().at(0) : answer)["Method"], method);
    }
}

}  // namespace
