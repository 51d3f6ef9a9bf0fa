/*
 * The tests log scripted clients in to a server and check who gets an account, who is refused and
 * for how long. Logins go through the CreateProfile call, which registers an unknown name and
 * opens a known one with its password, and also takes a social id or a practice device. Tests that
 * need calls to overlap send them with WebRpc and then run link.Pump, while AskFor returns the
 * answer to one call. The limits go by address, by account and by device key, and several tests
 * check that an honest player still gets in.
 */
#include <QDirIterator>
#include <QFile>
#include <list>

#include "backend/store/Schema.h"
#include "backend/web/WebFixture.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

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

    // A wrong and an empty password, a blank name, one of 25 letters, and one that ends in an
    // invisible character which reverses the direction of text. Each refusal has to give a reason
    // and no user id.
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
    // Both calls are sent before the Pump, so the two registrations are under way together. The
    // first makes the account; Bob's password does not fit it and he stays logged in as Bob.
    ann.Client().WebRpc("CreateProfile", {{"UserName", "Cy"}, {"Password", "first"}});
    bob.Client().WebRpc("CreateProfile", {{"UserName", "Cy"}, {"Password", "second"}});
    link.Pump();
    EXPECT_EQ(ann.AskFor("GetProfile", {{"UserId", ann.Client().UserId()}})["Name"], "Cy");
    EXPECT_EQ(bob.AskFor("GetProfile")["Name"], "Bob");
}

TEST_F(WebLogin, GuessingIsCutOffForAMinuteWithoutLockingThePlayerOut) {
    // Five wrong guesses use up what stranger may try, so even the right password is refused there
    // for a minute, while Ann's own client is not affected.
    for (int guess = 0; guess < 5; ++guess) PasswordLogin(stranger, "Ann", "guess");
    EXPECT_EQ(PasswordLogin(stranger, "Ann", ScriptedClient::kPassword)["IsActive"], false);
    EXPECT_TRUE(ann.LogIn("Ann"));
    link.Advance(61s);
    EXPECT_TRUE(stranger.LogIn("Ann"));
}

TEST_F(WebLogin, GuessesAtOneAccountFromManyAddressesWaitLongerAndLongerButNotItsOwner) {
    constexpr auto kWrong = "Wrong password for this user name";
    std::list<ScriptedClient> guessers;
    const auto guess = [&] {
        // A new address for each guess keeps the limit by address out of play and leaves the one
        // by account. The list keeps each client in place while others are added.
        ScriptedClient& guesser = guessers.emplace_back(link, QString("10.1.0.%1").arg(guessers.size()));
        return PasswordLogin(guesser, "ann", "guess")["LogoutMsg"].ToString();
    };

    for (int free = 0; free < 5; ++free) EXPECT_EQ(guess(), kWrong);
    EXPECT_EQ(guess(), "Too many wrong passwords. Try again in a second.");
    EXPECT_TRUE(ann.LogIn("Ann")) << "from where she logged in before";

    for (int free = 0; free < 5; ++free) guess();
    // The wait doubles with each checked guess: after 1 second one guess is checked, the next is
    // told 2 seconds, and so on up to 16. Both guesses of a round come without a pause, so the
    // second meets the wait that the first has caused.
    const std::pair<std::chrono::seconds, const char*> waits[] = {
        {1s, "2 seconds"}, {2s, "4 seconds"}, {4s, "8 seconds"}, {8s, "16 seconds"}};
    for (const auto& [wait, next] : waits) {
        link.Advance(wait);
        EXPECT_EQ(guess(), kWrong);
        EXPECT_THAT(guess().toStdString(), testing::EndsWith(std::string("Try again in ") + next + '.'));
    }
    // An address from which Ann never logged in has to wait like the guessers, even with the right
    // password, and gets in once the 16 seconds are over.
    ScriptedClient elsewhere(link, "10.2.0.1");
    EXPECT_FALSE(elsewhere.LogIn("Ann"));
    link.Advance(16s);
    EXPECT_TRUE(elsewhere.LogIn("Ann")) << "once the wait is over, from anywhere";
}

TEST_F(WebLogin, APollingAttackerKeepsNoOwnerOnAKnownDeviceOutAlsoAfterARestart) {
    ASSERT_TRUE(stranger.Connect());
    int checked = 0;
    // Asks every 100 ms for the given time, at most 600 times a minute, and counts just the
    // answers that come from a real check of the password; a refused call is answered with another
    // text.
    const auto poll = [&](std::chrono::minutes length) {
        for (const backend::Millis end = link.Clock().Now() + length; link.Clock().Now() < end;) {
            const JsonValue answer = stranger.AskFor("CreateProfile", {{"UserName", "ann"}, {"Password", "guess"}});
            checked += answer["LogoutMsg"] == "Wrong password for this user name";
            link.Advance(100ms);
        }
    };
    // The second round runs after a restart, so neither the limits nor the knowledge of Ann's
    // device may depend on memory alone.
    for (int round = 0; round < 2; ++round) {
        for (int minute = 0; minute < 10; ++minute) {
            poll(1min);
            EXPECT_TRUE(ann.LogIn("Ann")) << "from her device, at minute " << minute;
        }
        link.Restart();
        link.Pump();
    }
    // Every refused poll costs the address as a checked guess does: five free guesses, and then about one a minute.
    EXPECT_LE(checked, 20);
}

TEST_F(WebLogin, ADeviceKeepsOneKeyAndAnAccountAFewUntilItsPasswordChanges) {
    const QString first = ann.deviceKey;
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(ann.LogIn("Ann"));
    EXPECT_EQ(ann.deviceKey, first) << "one key for one device";

    std::list<ScriptedClient> devices;
    // With the key from before the loop these make nine, one more than an account keeps. The
    // second between logins gives the keys different times of use, so it is clear that the first
    // must go.
    for (int device = 0; device < 8; ++device) {
        link.Advance(1s);
        ASSERT_TRUE(devices.emplace_back(link).LogIn("Ann"));
    }
    const auto keys = [&] {
        return *Books().database.SelectOne("SELECT count(*) FROM device_keys WHERE account = ?", {IdOf(ann)},
                                           &backend::Database::Row::Integer);
    };
    EXPECT_EQ(keys(), 8) << "the least lately used gave way";
    EXPECT_EQ(Books().accounts.ProveDevice(IdOf(ann), first, ScriptedClient::kPassword),
              backend::Accounts::DeviceProof::kNone);

    ASSERT_TRUE(devices.back().LogIn("Ann"));
    EXPECT_EQ(devices.back().AskFor("changepassword", {{"NewPassword", "new"}})["Status"], true);
    EXPECT_EQ(keys(), 0) << "a thief's key would outlive the password otherwise";
}

TEST_F(WebLogin, ALookAlikeOfATakenNameIsTakenAndLogsInToIt) {
    const std::pair<QString, QString> names[] = {{u"élan"_qs, u"Élan"_qs},
                                                 {u"élan"_qs, u"E\u0301LAN"_qs},
                                                 {u"иван"_qs, u"Иван"_qs},
                                                 {u"Straße"_qs, u"STRASSE"_qs},
                                                 {u"zoe"_qs, u"ＺＯＥ"_qs}};
    for (const auto& [taken, lookAlike] : names) {
        SCOPED_TRACE(lookAlike.toStdString());
        ScriptedClient owner(link);
        ASSERT_TRUE(owner.LogIn(taken, "x"));
        // This answer shows that the name counts as taken, since a free name would have been
        // registered with the password given.
        EXPECT_EQ(PasswordLogin(stranger, lookAlike, "other")["LogoutMsg"], "Wrong password for this user name");
        EXPECT_EQ(PasswordLogin(stranger, lookAlike, "x")["UserId"], owner.UserId());
        // Each round costs stranger a wrong guess, and the pause keeps them from adding up to the
        // cut-off.
        link.Advance(1min);
    }
}

TEST_F(WebLogin, AnHonestLoginIsServedFirstUnderAFloodOfCorrectLogins) {
    constexpr int kAddresses = 64;
    constexpr int kAccounts = 4;
    constexpr int kTries = 4;
    std::list<ScriptedClient> flood;
    // The accounts are made beforehand, so the flood below consists of correct logins and cannot
    // be stopped as guessing.
    for (int address = 0; address < kAddresses; ++address) {
        ScriptedClient& flooder = flood.emplace_back(link, QString("10.9.%1.1").arg(address));
        for (int account = 0; account < kAccounts; ++account) {
            ASSERT_TRUE(flooder.LogIn(QString("flood %1 %2").arg(address).arg(account), "x"));
        }
    }
    ScriptedClient honest(link, "10.8.0.1");
    ASSERT_TRUE(honest.LogIn("Di") && honest.Connect());
    ScriptedClient newDevice(link, "10.8.0.1");
    ASSERT_TRUE(newDevice.Connect());

    // Notes whose answer came, in the order of arrival, so the place of the honest login can be
    // read from answers. It keeps a reference, so answers has to outlive the listeners.
    struct Order : RoomListener {
        std::vector<QString>& answers;
        QString who;
        Order(std::vector<QString>& into, QString name) : answers(into), who(std::move(name)) {}
        void OnWebRpcResponse(const WebRpcResponse&) override { answers.push_back(who); }
    };
    std::vector<QString> answers;
    std::list<Order> listeners;
    for (int address = 0; ScriptedClient & flooder : flood) {
        flooder.Client().AddListener(listeners.emplace_back(answers, "flood"));
        for (int account = 0; account < kAccounts; ++account) {
            for (int attempt = 0; attempt < kTries; ++attempt) {
                flooder.Client().WebRpc(
                    "CreateProfile",
                    {{"UserName", QString("flood %1 %2").arg(address).arg(account)}, {"Password", "x"}});
            }
        }
        ++address;
    }
    // Sent last, behind 64 * 4 * 4 = 1024 logins, so a plain queue would answer it last.
    newDevice.Client().AddListener(listeners.emplace_back(answers, "honest"));
    newDevice.Client().WebRpc("CreateProfile", {{"UserName", "Di"}, {"Password", ScriptedClient::kPassword}});
    link.Pump();

    const auto served = std::ranges::find(answers, "honest");
    ASSERT_NE(served, answers.end());
    EXPECT_LE(served - answers.begin(), 3) << "behind only the hashes that had already started";
    EXPECT_EQ(answers.size(), kAddresses * kAccounts * kTries + 1);

    ScriptedClient& one = flood.front();
    int accepted = 0;
    for (int login = 0; login < 15; ++login) {
        // Without its key each login comes as from an unknown device and counts towards the limit
        // of the account; Di below keeps hers.
        one.deviceKey.clear();
        accepted += one.LogIn("flood 0 0", "x");
    }
    EXPECT_LT(accepted, 10) << "repeated logins of one account are bounded";
    EXPECT_TRUE(honest.LogIn("Di")) << "but not those of a device that holds its key";
}

TEST(WebNames, LookAlikesThatOlderBooksHoldSideBySideBothStillLogIn) {
    // With hashes as a server of the first version made them.
    Link first;
    ScriptedClient one(first), two(first);
    // Two accounts with plain names are made just for their hashes. The look-alike names could not
    // both be registered here, as the second would count as the first, so they are written
    // straight into books of the first schema with those hashes.
    ASSERT_TRUE(one.LogIn("one", "first") && two.LogIn("two", "second"));
    backend::Accounts& made = first.Server().Books().accounts;
    const auto hashOf = [&](const QString& name) { return made.PasswordHash(made.FindByUserName(name).value().id); };
    const std::pair<QString, QString> stored[] = {{u"élan"_qs, hashOf("one")}, {u"Élan"_qs, hashOf("two")}};
    const QTemporaryDir folder;
    {
        backend::Database old(folder.filePath("teenpatti.sqlite"));
        old.RunScript(backend::kFirstSchema);
        for (const auto& [name, hash] : stored) {
            old.Execute(
                "INSERT INTO accounts (practice, user_name, name, referral_code, created_at, password_hash) "
                "VALUES (0, ?1, ?1, ?1, 0, ?2)",
                {name, hash});
        }
    }

    backend::ServerOptions options = Link::TestOptions();
    options.dataFolder = folder.path();
    Link link(1, options);
    ScriptedClient elan(link), otherElan(link), thirdSpelling(link);
    ASSERT_TRUE(elan.LogIn(u"élan"_qs, "first") && otherElan.LogIn(u"Élan"_qs, "second"));
    EXPECT_EQ(elan.UserId(), "1");
    EXPECT_EQ(otherElan.UserId(), "2");
    ASSERT_TRUE(thirdSpelling.LogIn(u"e\u0301lan"_qs, "first"));
    EXPECT_EQ(thirdSpelling.UserId(), "1") << "a spelling that neither was stored as finds the older";
}

TEST(WebRegistrations, OneAddressOpensAFewAccountsAndThenOneEveryTwoHours) {
    backend::ServerOptions options = Link::TestOptions();
    options.web.newAccountsByAddress = backend::WebSettings{}.newAccountsByAddress;
    Link link(1, options);
    ScriptedClient cafe(link, "10.0.0.1");
    ScriptedClient neighbour(link, "10.0.0.2");
    const auto accounts = [&] {
        return *link.Server().Books().database.SelectOne("SELECT count(*) FROM accounts WHERE NOT practice", {},
                                                         &backend::Database::Row::Integer);
    };
    const auto refusal = [](const JsonValue& answer) {
        EXPECT_EQ(answer["IsActive"], false);
        return answer["LogoutMsg"].ToString().toStdString();
    };

    // Sent at once, as the attack did.
    ASSERT_TRUE(cafe.Connect());
    for (int number = 0; number < 20; ++number) {
        cafe.Client().WebRpc("CreateProfile", {{"UserName", QString("farm%1").arg(number)}, {"Password", "x"}});
    }
    link.Pump();
    // Of 20 registrations sent together five get through, so the limit has to hold for calls that
    // are still under way and not only for finished ones.
    const std::int64_t opened = accounts();
    EXPECT_EQ(opened, 5);
    EXPECT_THAT(refusal(cafe.AskFor("CreateProfile", {{"UserName", "Cy"}, {"Password", "x"}})),
                HasSubstr("Too many new accounts"));
    ScriptedClient sameCafe(link, "10.0.0.1");
    ASSERT_TRUE(sameCafe.Connect());
    // A login by social id would open an account as well, so it falls under the same limit, also
    // on another connection from that address.
    EXPECT_THAT(refusal(sameCafe.AskFor("CreateProfile", {{"FacebookId", "77"}, {"DeviceId", "phone"}})),
                HasSubstr("Too many new accounts"));
    EXPECT_EQ(accounts(), opened);

    EXPECT_TRUE(cafe.LogIn("farm0", "x")) << "an account that exists";
    EXPECT_TRUE(sameCafe.LogIn("farm1", "x"));
    EXPECT_EQ(sameCafe.AskFor("CreateProfile", {{"FacebookId", "78"}, {"DeviceId", "phone"}})["UserId"],
              sameCafe.UserId())
        << "a guest's link opens no account";
    EXPECT_TRUE(cafe.LogInForPractice("tablet")) << "practice chips are worth nothing";
    EXPECT_TRUE(neighbour.LogIn("Di"));
    link.Advance(2h);
    // Two hours give back one registration: Cy gets it and Ed finds none.
    EXPECT_TRUE(cafe.LogIn("Cy"));
    EXPECT_FALSE(cafe.LogIn("Ed"));
}

TEST(WebRegistrations, PracticeAccountsAreBoundedApartAndMoreGenerously) {
    backend::ServerOptions options = Link::TestOptions();
    options.web.newAccountsByAddress = backend::WebSettings{}.newAccountsByAddress;
    options.web.newPracticeAccountsByAddress = backend::WebSettings{}.newPracticeAccountsByAddress;
    Link link(1, options);
    ScriptedClient farm(link, "10.0.0.1");
    const auto practice = [&](const QString& device) {
        return farm.AskFor("CreateProfile", {{"UserType", "Practice"}, {"DeviceId", device}});
    };

    // Sent at once, as the attack did.
    ASSERT_TRUE(farm.Connect());
    for (int number = 0; number < 30; ++number) {
        farm.Client().WebRpc("CreateProfile", {{"UserType", "Practice"}, {"DeviceId", QString::number(number)}});
    }
    link.Pump();
    const auto accounts = [&] {
        return *link.Server().Books().database.SelectOne("SELECT count(*) FROM accounts WHERE practice", {},
                                                         &backend::Database::Row::Integer);
    };
    // Twenty of the 30 devices use up the allowance. Device 0 is one of them and can still log in,
    // while tablet gets its account from another address.
    EXPECT_EQ(accounts(), 20);
    const JsonValue refused = practice("tablet");
    EXPECT_EQ(refused["IsActive"], false);
    EXPECT_EQ(refused["LogoutMsg"], "Too many new accounts from this network. Try later.");
    EXPECT_EQ(practice("0")["UserType"], "Practice") << "a device that has its account";
    EXPECT_TRUE(ScriptedClient(link, "10.0.0.2").LogInForPractice("tablet"));
    EXPECT_TRUE(farm.LogIn("Cy")) << "the cash allowance is apart";

    // Three minutes give back one account, which laptop takes, so phone is refused.
    link.Advance(3min);
    EXPECT_EQ(practice("laptop")["UserType"], "Practice");
    EXPECT_EQ(practice("phone")["IsActive"], false);
}

TEST_F(WebLogin, OneAddressCannotFillTheQueueOfHashes) {
    constexpr int kFlood = 40;
    ScriptedClient honest(link);
    ASSERT_TRUE(stranger.Connect() && honest.Connect());
    for (int number = 0; number < kFlood; ++number) {
        stranger.Client().WebRpc("CreateProfile", {{"UserName", QString::number(number)}, {"Password", "x"}});
    }
    // Cy logs in while the 40 registrations are waiting. The last of them, named 39, has no
    // account by then, so the login did not have to wait for the whole flood.
    EXPECT_TRUE(honest.LogIn("Cy"));
    EXPECT_FALSE(Books().accounts.FindByUserName(QString::number(kFlood - 1)));
    EXPECT_TRUE(stranger.LogIn("Di")) << "once its queue has drained";
}

TEST_F(WebLogin, OnlyTheCommonDataIsServedWithoutALoginAndNobodyActsForAnother) {
    stranger.Connect();
    EXPECT_EQ(stranger.AskFor("defaultuserdata")["tablerules"].Items().at(4)["MaxPot"], "-1");
    for (const char* method : {"GetProfile", "redeembonus", "withdrawalrequest", "changepassword", "createtable"}) {
        // Each call names Ann's account. Stranger has no login and Bob has another one, and both
        // must be refused; her chips at the end show that nothing was carried out.
        const WebRpcParams asAnn{{"UserId", ann.UserId()}, {"Coins", "500"}, {"NewPassword", "mine"}};
        EXPECT_FALSE(stranger.Ask(method, asAnn)) << method;
        EXPECT_FALSE(bob.Ask(method, asAnn)) << method;
    }
    EXPECT_EQ(ChipsOf(ann), 50'000);
}

TEST_F(WebLogin, ANewLoginReplacesTheOldUnlessThatOneIsAtATable) {
    // While Ann sits at a table, the second login is refused even with the right password and her
    // session stays valid. Once she leaves, the same login succeeds, and her old session is shown
    // as replaced and is told a balance of 0.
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
    // A session key opens only its own account, so Ann's id with Bob's key resumes nothing.
    EXPECT_FALSE(link.Server().Web().Resume(ann.UserId() + ':' + bob.login["SessionKey"].ToString()));
}

TEST_F(WebLogin, APracticeAccountGoesByDeviceAndIsNeverLinked) {
    ASSERT_TRUE(stranger.LogInForPractice("tablet"));
    const QString first = stranger.UserId();
    EXPECT_EQ(stranger.login["UserType"], "Practice");
    // The social login names the same device, yet must not turn the practice account into its own.
    // Bob then gets the account of that device though he is another client.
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
    // The device id given in the call decides, not the client: stranger gets in as soon as it
    // names phone.
    EXPECT_EQ(SocialLogin(stranger, "77", "phone")["UserId"], ann.UserId());
}

TEST_F(WebLogin, AChangedPasswordWorksAndNoSecretIsInAFileOrTheLog) {
    // The handler is a plain function without captures, so what it collects has to be static. The
    // refused login with the old password is made under it too, as a refusal might log its input.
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
    // Proves that the hashes were among the bytes read; on an empty buffer the checks below would
    // pass.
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
        // A row is an object in an array of its own, so cutting the first and last character
        // leaves the object. A list is read through its first item, and an object as it stands.
        const JsonValue answer = JsonValue::Parse(rows.contains(method) ? text.sliced(1, text.size() - 2) : text);
        EXPECT_EQ((lists.contains(method) ? answer.Items().at(0) : answer)["Method"], method);
    }
}

}  // namespace
