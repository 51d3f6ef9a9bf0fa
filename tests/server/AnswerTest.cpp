/*
 * Feeds JSON answers to the running app and checks what comes of them: the route chosen, the
 * notifications posted, the screen told, the data saved and the lines logged. The routing test
 * asks FindAnswerRoute directly, and the others go through ReceiveAnswer. Specimens builds an
 * answer for a given route name, and the tests on broken input, on secrets and on random changes
 * take those names from AnswerRoutes(), so a newly added route is covered without a new case here.
 */
#include "FakeScreens.h"
#include "foundation/saved/PlayerConfig.h"
#include "platform/services/PrivateFiles.h"
#include "server/GameController.h"
#include "server/answers/AnswerRoutes.h"
#include "support/fuzz/Mutator.h"
#include "support/journey/Journey.h"

namespace {

using testing::ElementsAre;

// An answer with every member that some handler looks at, as an object and as an array of one.
QStringList Specimens(const QString& method) {
    // The three secrets hold the same word, so a single search of the log finds a leak of
    // whichever it was.
    const QString object =
        QString(R"({"Method":"%1","UserId":"7","Name":"Asha","UserName":"asha","Password":"hunter2",)"
                R"("NewPassword":"hunter2","SessionKey":"hunter2","IsActive":true,"IsSuccess":true,)"
                R"("AlreadyPlaying":false,"LogoutMsg":"","Exists":"true","TableName":"t","Level":1,)"
                R"("ValidChal":"invalid","BootAmt":"50","UserCoin":1.5,"GameId":"9","Msg":"m",)"
                R"("PlayTime":[{"GameTime":1}],"playerFreinds":[{}],"signupbenefit":[{}]})")
            .arg(method);
    return {object, '[' + object + ']'};
}

class Answers : public Journey {
protected:
    Answers() { Launch(); }

    // The raw bytes, so that a comparison before and after shows a change to whatever is kept
    // there.
    QByteArray Saved() const { return ReadWholeFile(DataFolder() + "/preferences.json"); }
};

TEST_F(Answers, TheirOwnMethodDecidesAndOtherwiseTheFirstNameInTheText) {
    // An empty name on the right means that no route is expected. In the case with an unknown
    // Method, jointable stands earlier in the text and yet createtable must win, so position in
    // the text does not settle it.
    const std::pair<QString, QString> cases[] = {
        {R"({"playerFreinds":[{"PlayerFreindsName":"StartGame"}],"Method":"getplayerstatistics"})",
         "getplayerstatistics"},
        {R"([{"Msg":"CreateProfile \"Method\":\"CreateProfile\"","Method":"notificationlist"}])", "notificationlist"},
        {R"({"Score":[{"Name":"getbot","Method":"getuserdatanew"}]})", "getuserdatanew"},
        {R"({"bonustime":[{"Method":"getbonustime"}],"Method":"getuserdatanew"})", "getuserdatanew"},
        {R"(({"Name":"GetProfile","Method":"redeembonus"}))", "redeembonus"},
        {R"([{"Method":"GameChalnew"}])", "GameChalnew"},
        {R"([{"Method":"unheard of","Msg":"jointable createtable"}])", "createtable"},
        {R"([{"Name":"STARTGAME"}])", "StartGame"},
        {R"([{"Name":"gamechalnew"}])", "GameChalnew"},
        {R"([{"Name":"GameChalnew createprofile"}])", ""},
        {R"([{"Method":"gamecardsnew"}])", ""},
        {"", ""},
    };
    for (const auto& [text, method] : cases) {
        const AnswerRoute* route = FindAnswerRoute(Answer(text));
        EXPECT_EQ(route ? route->method : "", method) << text.toStdString();
    }
}

TEST_F(Answers, TheyReachScreensAsNotifications) {
    using namespace JsonUtils;
    using Posted = std::pair<QString, std::string>;
    // The sample value is passed only for its type. Types are compared by name, and void is what a
    // notification without an argument is expected to report.
    const auto with = []<class T>(const QString& name, T) { return Posted(name, typeid(T).name()); };
    const auto bare = [](const QString& name) { return Posted(name, typeid(void).name()); };
    const struct {
        // The members are pasted in front of "Method", so a text that is not empty must end with
        // its own comma.
        QString method, members;
        std::vector<Posted> posted;
    } cases[] = {
        {"GameChalnew", R"("ValidChal":"invalid",)", {bare("ExitToSeen")}},
        {"GameChalnew", R"("ValidChal":"valid",)", {}},
        {"GetBot", "", {with("PhotonManager:Bot_data_received", PlayerDataModel())}},
        {"planpurchase", "", {2, with("UpdateUserData", GetScorePojo())}},
        {"createtable", "", {with("PrivateTableData", CreatePrivateTable())}},
        {"jointable", R"("Exists":"true",)", {with("PrivateTableData", CreatePrivateTable()), bare("ShowPopup")}},
        {"jointable", R"("Exists":"True",)", {bare("PrivateTablePopupScript.CodeInvalid")}},
        {"redeemreferral", "", {with("EnterCodeTableResponse", RefrralCodeData())}},
        {"notificationlist", "", {with("GetNotificationList", std::vector<InboxData>())}},
        {"readnotification", "", {with("ReciveInboxResponse", RefrralCodeData())}},
        {"getGameTableRules", "", {bare("PhotonManager.InfoDataReceived")}},
        {"getstageplan", "", {with("OfferData", GiftPojo())}},
        {"GetAvatarImage", "", {with("GetAvtarList", AvtarData())}},
    };

    QObject observer;
    std::vector<Posted> posted;
    // PrivateTableData is registered twice, for createtable and for jointable, while one delivery
    // is expected for each, so the test relies on a repeated registration not delivering twice.
    for (const auto& each : cases) {
        for (const auto& [name, type] : each.posted) {
            NotificationCenter::Default().AddObserver(&observer, name, [&, name = name](const Notification& note) {
                posted.emplace_back(name, note.argument.type().name());
            });
        }
    }
    for (const auto& each : cases) {
        ReceiveAnswer(QString(R"([{%1"Method":"%2"}])").arg(each.members, each.method));
        // The exchange also empties the list, so that a case is judged by its own notifications
        // alone.
        EXPECT_EQ(std::exchange(posted, {}), each.posted) << each.method.toStdString();
    }
}

TEST_F(Answers, TheyGoToTheScreenThatIsUpAndAreSavedWithoutOne) {
    // The same four answers are replayed in three settings. The lobby is not told of the refused
    // invitation, and the table is not told of the game time.
    const auto receiveAll = [] {
        ReceiveAnswer(R"({"Method":"withdrawalrequest","Msg":"Done"})");
        ReceiveAnswer(R"({"Method":"getplayerstatistics","playerFreinds":[{},{}]})");
        ReceiveAnswer(R"({"Method":"sendinvitegamerequest","IsSuccess":false,"Message":"Busy"})");
        ReceiveAnswer(R"({"Score":[{"Method":"getuserdatanew"}],"PlayTime":[{"GameTime":1}]})");
    };
    {
        FakeLobby lobby;
        receiveAll();
        EXPECT_THAT(lobby.told, ElementsAre("info Done", "friends 2", "time 1"));
    }
    {
        FakeTable table;
        receiveAll();
        EXPECT_THAT(table.told, ElementsAre("info Done", "friends 2", "announce Busy"));
    }
    // Cleared first, so that the common data found below can only come from the last replay, when
    // no screen was up.
    PlayerConfig::Clear();
    receiveAll();
    EXPECT_TRUE(PlayerConfig::GetCommonUserData());
}

TEST_F(Answers, AnUnreadableOneChangesNothing) {
    PlayerConfig::SavePlayerData({.ProfilePicUrl = "kept"});
    PlayerConfig::SaveIAPData({.PlanId = "kept"});
    const QByteArray before = Saved();

    ExpectProblem("Dropped an unreadable answer");
    for (const AnswerRoute& route : AnswerRoutes()) {
        // The name twice over, as in "startgameStartGame", mentions a route without being JSON.
        ReceiveAnswer(route.method.toLower() + route.method);
        // Three characters less leaves the object ending in "[{" and the array in "[{}", so
        // neither can be parsed.
        for (const QString& whole : Specimens(route.method)) ReceiveAnswer(whole.chopped(3));
    }
    // This one is well-formed JSON, but its Level is an object. The members that could be read
    // must not be saved on their own.
    ReceiveAnswer(R"([{"Method":"CreateProfile","UserName":"x","IsActive":true,"Level":{}}])");
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(Logged("hunter2"));
}

TEST_F(Answers, NoSecretIsLogged) {
    ExpectProblem("Dropped an unreadable answer");
    for (const AnswerRoute& route : AnswerRoutes()) {
        for (const QString& text : Specimens(route.method)) ReceiveAnswer(text);
    }
    // Hard cases for hiding a value: a space before the colon, an escaped quote inside the secret,
    // and a last text that is never closed.
    ReceiveAnswer(R"([{"Password" : "a\"hunter2", "DeviceKey":"hunter2", "SessionKey":"hunter2)");
    // Proves that the answers do reach the log; otherwise the check below would also pass on an
    // empty one.
    EXPECT_TRUE(Logged("CHANGE_PASSWORD="));
    EXPECT_FALSE(Logged("hunter2"));
}

using Fuzz = Answers;

// An answer may be dropped, but no handler may fail on one.
TEST_F(Fuzz, AnswerDispatch) {
    GoToLoginScreen();
    FakeLobby lobby;
    FakeTable table;
    ExpectProblem("Dropped an unreadable answer");

    Mutator mutator;
    // Stops at the first failure, so the trace shows the one text that caused it.
    for (int round = 0; round < Mutator::Rounds(1000) && !HasFailure(); ++round) {
        const QStringList specimens = Specimens(mutator.Pick(AnswerRoutes()).method);
        const QByteArray text = mutator.Mutate(mutator.Pick(specimens).toUtf8());
        SCOPED_TRACE(text.toStdString());
        // Changed bytes need not be valid UTF-8; the conversion puts replacement characters in
        // their place.
        ReceiveAnswer(QString::fromUtf8(text));
    }
}

}  // namespace
