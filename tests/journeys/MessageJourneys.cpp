/*
 * Plays the lobby's inbox and the push notifications against the server's books, checking the
 * screen and the account together. The inbox test collects a paying message, then fills the list
 * by hand to see how it is numbered. The push tests send through the server's rooms to the saved
 * player's id, so a login has to come first.
 */
#include "account/inbox/NotificationListScript.h"
#include "account/push/PushNotificationManger.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "server/GameController.h"
#include "support/journey/LobbySteps.h"

namespace {

void OpenInbox(Journey& journey) {
    journey.Click("inboxButton");
    journey.Step(0.25);
}

// The quarter second lets the game take in the notification before the caller looks for what it
// opened.
void Push(Journey& journey, const QString& additionalData) {
    journey.link.Server().Rooms().Push(PlayerConfig::Player().UserID,
                                       {"Teen Patti", "Bob invites you.", additionalData});
    journey.Step(0.25);
}

QString InvitationFor(const QString& userId) {
    return QString(R"({"logout":"true","invitebuddy":{"BuddyId":"%1","Message":"Bob invites you."}})").arg(userId);
}

}  // namespace

TEST_F(Journey, Inbox) {
    LogInToLobby();
    SettleLobby(*this);
    // Read only after the lobby has settled, so that the bonus and the welcome gift stay out of
    // the difference of 1000.
    const Decimal before = ServerChips();
    OpenInbox(*this);
    EXPECT_TRUE(TextOf("message/words").startsWith("1. "));
    EXPECT_FALSE(Find("inboxPopup/placeholder"));
    Click("inboxPopup/message");
    WaitFor([] { return Find("bonusPopup") && !Find("inboxPopup"); });
    SettleLobby(*this);
    EXPECT_EQ(ServerChips(), before + 1000);
    EXPECT_EQ(TextOf("coins"), ServerChips().ToGroupedString());

    OpenInbox(*this);
    Snapshot("inbox_empty");
    EXPECT_TRUE(Find("inboxPopup/placeholder"));
    EXPECT_FALSE(Find("inboxPopup/message"));
    Click("inboxPopup/close");

    // The newest message is listed first, so the one sent last gets number 1. The empty one uses
    // up number 2 without being shown: six are sent, five appear, and "Third" keeps its 3 with its
    // tags as plain text.
    for (const char* text : {"Sixth", "Fifth", "Fourth", "<b>Third</b>", "", "First"})
        Books().inbox.Send(PlayerId(), text, {});
    OpenInbox(*this);
    Snapshot("inbox");
    EXPECT_EQ(Get("messages").Children().size(), 5u);
    EXPECT_TRUE(Sees("3. <b>Third</b>")) << "a message without text leaves a gap in the numbers";
    EXPECT_EQ(Get<NotificationListScript>("messages").Content->height(), 990);
}

TEST_F(Journey, Push) {
    LogInToLobby();
    SettleLobby(*this);
    const QString pushId = Preferences::GetDeviceId();
    EXPECT_NE(pushId, "");
    EXPECT_EQ(Books().accounts.Find(PlayerId())->pushToken, pushId);

    // The server's token is emptied, so the id found there afterwards can only come from a new
    // report by the game.
    backend::Account account = Books().accounts.Find(PlayerId()).value();
    account.pushToken.clear();
    Books().accounts.Update(account);
    Preferences::SetDeviceId("123456");
    Step(0.25);
    EXPECT_EQ(Books().accounts.Find(PlayerId())->pushToken, pushId) << "the placeholder counts as no id";

    // None of these may open an invitation: no data, an array, a number or null in place of the
    // object, and a well-formed invitation addressed to 999.
    for (const QString& data :
         QStringList{"", "[1]", R"({"invitebuddy":7})", R"({"invitebuddy":null})", InvitationFor("999")}) {
        Push(*this, data);
        EXPECT_FALSE(Find("buddyInvite")) << data.toStdString();
    }

    Push(*this, InvitationFor(PlayerConfig::Player().UserID));
    Snapshot("push");
    EXPECT_TRUE(Find("buddyInvite"));
    // Tapping the banner puts away the banner alone; the invitation stays until it is cancelled.
    Click("pushBanner");
    EXPECT_FALSE(Find("pushBanner"));
    Click("buddyInvite/cancel");
    EXPECT_FALSE(Find("buddyInvite"));
    EXPECT_EQ(Scene(), Scenes::GAME_MENU);
}

TEST_F(Journey, OlderPushManagerShowsAnybodysInvitation) {
    LogInToLobby();
    // This manager works on a panel found in the scene under a fixed name, so one is made and
    // hidden before the manager is added.
    const Ref<SceneObject> panel = Get("BuddyParent").Instantiate(GameController::Instance->BuddyInvitePopup);
    panel->setObjectName("BuddyInvitePanel");
    panel->SetActive(false);
    Engine::Get().LongLivedLayer().Children().front()->AddComponent<PushNotificationManger>();
    Step(0.25);

    Push(*this, InvitationFor("999"));
    EXPECT_TRUE(Find("BuddyInvitePanel"));
    Click("pushBanner");
    EXPECT_EQ(PushNotificationManger::extraMessage, "Notification opened with text: Bob invites you.");
}
