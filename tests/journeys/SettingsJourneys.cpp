/*
 * Walks through the settings popup in the lobby and at the table: switches, password, languages,
 * links and social sign-in. The language tests load the English texts once, then switch language
 * by language and search the labels on screen for leftovers, bare keys and clipped words. Password
 * and sign-in changes are proved by launching the game again, since only a new login shows what
 * was really kept.
 */
#include <QRegularExpression>

#include "foundation/language/Lang.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedText.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"
#include "support/journey/LobbySteps.h"
#include "support/table/TableDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The first of each pair is the name that is saved, the second the caption to tap. English comes
// last, so a loop over the list leaves the game in English.
const std::pair<QString, QString> kCaptionByLanguage[] = {
    {"Hindi", "हिन्दी"}, {"Gujrati", "ગુજરાતી"}, {"Bengali", "বাংলা"}, {"English", "English"}};

void Open(Journey& journey, const QString& button) {
    journey.Click(button);
    journey.Step(0.25);
}

// Reads the picture on the switch, so it tells what the player sees and not what is saved.
bool IsOn(const QString& name) {
    return Journey::Get<Sprite>("settingsPopup/" + name).Source() == "notification2";
}

// The form must already be open. The submit button is disabled while a request is out, so the
// message is read only when the button is enabled again; a refusal made without the server is
// there at once.
QString ChangePassword(Journey& journey, const QString& password, const QString& again) {
    journey.Type("passwordForm/password", password);
    journey.Type("passwordForm/confirmation", again);
    journey.Click("passwordForm/submit");
    journey.WaitFor([] { return Journey::Get("passwordForm/submit").isEnabled(); });
    return Journey::TextOf("passwordForm/message");
}

// A text such as "change_password" is a key that was shown instead of its translation; "Change
// password" doesn't match the pattern. Clipped texts catch translations too long for their label.
void ExpectReadable(Journey& journey, const QString& picture) {
    journey.Snapshot(picture);
    EXPECT_THAT(Journey::Texts().filter(QRegularExpression("^[a-z]+(_[a-z0-9]+)+$")), IsEmpty())
        << picture.toStdString();
    EXPECT_THAT(Journey::ClippedTexts(), IsEmpty()) << picture.toStdString();
}

// The labels on screen that are still some key's English text, where the language has another.
QStringList LeftInEnglish(const QHash<QString, QString>& keyByEnglish) {
    // A label counts only if the chosen language has a different text for its key. Words that are
    // the same in both pass, and with English chosen nothing is left over.
    QStringList left;
    for (const QString& text : Journey::Texts()) {
        if (keyByEnglish.contains(text) && Lang::Text(keyByEnglish[text]) != text) left << text;
    }
    return left;
}

QHash<QString, QString> KeyByEnglish() {
    // Cuts the resource at the first closing English tag, so the English section has to stand
    // first in it.
    const QString english = Resources::LoadText(Lang::kResource)->section("</English>", 0, 0);
    QHash<QString, QString> keys;
    // The dot doesn't match a line break, so each entry has to stand on a line of its own. Where
    // two keys share one English text, the later key replaces the earlier.
    for (const auto& entry : QRegularExpression("name=\"(.+)\">(.+)<").globalMatch(english)) {
        keys[entry.captured(2)] = entry.captured(1);
    }
    return keys;
}

}  // namespace

TEST_F(Journey, Settings) {
    LogInToLobby();
    SettleLobby(*this);
    Open(*this, "settingsButton");
    EXPECT_EQ(TextOf("playerId"), "Player ID = " + PlayerConfig::Player().PlayerId);

    // The first pass turns both switches off, the second on again. The sound switch clicks audibly
    // either way. The vibration switch is silent while sound is off, which makes one sound in the
    // first pass and two in the second, and the handset vibrates only when vibration is turned on.
    for (const bool on : {false, true}) {
        handset.sounds.clear();
        Click("sound");
        EXPECT_EQ(IsOn("sound"), on);
        EXPECT_THAT(handset.sounds, ElementsAre("click"));
        Click("vibration");
        EXPECT_EQ(IsOn("vibration"), on);
        EXPECT_EQ(handset.sounds.size(), on ? 2 : 1);
        EXPECT_EQ(handset.vibrations, on ? 1 : 0);
    }

    Open(*this, "changePassword");
    EXPECT_EQ(ChangePassword(*this, "   ", "   "), "Password can't be empty!");
    // Spaces alone are no password, but a leading space is part of one: it makes these two differ,
    // and the login at the end needs it.
    EXPECT_EQ(ChangePassword(*this, " new secret", "new secret"), "Confirm Password not matched!");
    EXPECT_NE(ChangePassword(*this, " new secret", " new secret"), "");
    Snapshot("settings_password_changed");
    Open(*this, "passwordForm/close");
    Open(*this, "changePassword");
    // A reopened form must not still hold the password typed before.
    EXPECT_EQ(TextOf("passwordForm/password"), "");
    Open(*this, "passwordForm/close");

    const auto keyByEnglish = KeyByEnglish();
    const std::pair<QString, QString> popups[] = {{"storeButton", "storePopup"},
                                                  {"vipButton", "vipPopup"},
                                                  {"avatarButton", "avatarPopup"},
                                                  {"inboxButton", "inboxPopup"}};
    for (const auto& [language, caption] : kCaptionByLanguage) {
        Click("language");
        if (language == "Hindi") Snapshot("settings_languages");
        ClickText(caption);
        EXPECT_EQ(SavedText("language"), language);
        // Checked without reopening the popup, so the labels already on screen must change with
        // the tap.
        EXPECT_THAT(LeftInEnglish(keyByEnglish), IsEmpty());
        ExpectReadable(*this, "settings_" + language);

        Click("changePassword");
        ExpectReadable(*this, "passwordForm_" + language);
        Open(*this, "passwordForm/close");
        Click("settingsPopup/close");
        for (const auto& [button, popup] : popups) {
            Click(button);
            ExpectReadable(*this, popup + '_' + language);
            Click(popup + "/close");
        }
        // The next pass looks for the language button in this popup, which was closed to reach the
        // lobby's other buttons.
        Open(*this, "settingsButton");
    }

    Click("settingsPopup/close");
    Open(*this, "logoutButton");
    Click("logoutQuestion/yes");
    GoToLoginScreen();
    // The old password must no longer work: two seconds later the login screen is still there. The
    // game is then launched afresh for the new one.
    SubmitLogin(kUserName, kPassword);
    Step(2);
    EXPECT_EQ(Scene(), Scenes::LOGIN_SCENE);
    Launch();
    LogInToLobby(kUserName, " new secret");
}

TEST_F(Journey, SettingsAtTheTable) {
    TableDriver table(*this);
    table.SitDown();
    table.WaitForMyTurn();

    const auto keyByEnglish = KeyByEnglish();
    // In English there are no leftovers, and the check on each of them then holds for the empty
    // list.
    for (const auto& [language, caption] : kCaptionByLanguage) {
        Open(*this, "settings");
        EXPECT_FALSE(Find("changePassword"));
        Click("language");
        ClickText(caption);
        // The code writes these two, and what it writes is in English.
        EXPECT_THAT(LeftInEnglish(keyByEnglish), testing::Each(testing::AnyOf("Blind", "Open")));
        ExpectReadable(*this, "settings_table_" + language);
        Click("settingsPopup/close");
        EXPECT_FALSE(Find("settingsPopup"));
    }
}

TEST_F(Journey, SettingsLinks) {
    settings.termsUrl = "https://example.com/terms";
    PracticeToLobby();
    SettleLobby(*this);
    // Saved before the popup opens, so the switch has to take its state from the saved value.
    PlayerConfig::SaveSoundData(0);
    Open(*this, "settingsButton");
    EXPECT_FALSE(IsOn("sound"));
    EXPECT_FALSE(Find("changePassword")) << "a practice account has none";

    for (const char* link : {"terms", "rate", "statement"}) Click(QString("settingsPopup/") + link);
    ASSERT_EQ(handset.openedUrls.size(), 3);
    EXPECT_EQ(handset.openedUrls[0], settings.termsUrl);
    EXPECT_EQ(handset.openedUrls[1], "https://store.example.com/store/apps/details?id=com.cards.vellorin");
    // The statement's address is really fetched, so it must be one that the server answers and not
    // merely well formed.
    const HttpCall statement = Service<HttpClient>().Send(HttpRequest::Get(handset.openedUrls[2]));
    WaitFor([&] { return statement.IsDone(); });
    EXPECT_TRUE(statement.Response().IsSuccess());

    // Each page takes the place of the settings, and closing it leads back to the lobby, so the
    // settings are opened anew for the next.
    for (const QString page : {"about", "support"}) {
        Open(*this, "settingsPopup/" + page);
        EXPECT_FALSE(Find("settingsPopup"));
        Click(page + "Popup/close");
        EXPECT_FALSE(Find("hub"));
        Open(*this, "settingsButton");
    }
}

TEST_F(Journey, SettingsSocialSignIn) {
    LogInToLobby();
    SettleLobby(*this);
    // Kept for comparison: signing in must turn the guest into a full account under the same id,
    // and the next launch must find that account without a login form.
    const backend::AccountId guest = PlayerId();
    Open(*this, "settingsButton");
    Open(*this, "socialSignIn");
    Type("signIn/firstName", "Asha");
    Click("signIn/continue");
    WaitFor([] { return PlayerConfig::Player().IsGuest == "false"; });
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_FALSE(Find("settingsPopup"));

    Launch();
    WaitForScene(Scenes::GAME_MENU);
    EXPECT_EQ(PlayerId(), guest);
}

TEST_F(Journey, SettingsPasswordChangeKeepsTheSilentLogin) {
    LogInToLobby();
    SettleLobby(*this);
    Open(*this, "settingsButton");
    Open(*this, "changePassword");
    EXPECT_EQ(ChangePassword(*this, "new secret", "new secret"), "Password changed successfully");

    // A refusal keeps the password that the server has.
    Line().Stall();
    // Typed here and not through ChangePassword(), which would wait for the button while the
    // stalled line brings no answer. The refusal is handed in below instead.
    Type("passwordForm/password", "lost secret");
    Type("passwordForm/confirmation", "lost secret");
    Click("passwordForm/submit");
    ReceiveAnswer(R"({"Method":"changepassword","Status":false,"Msg":"Not now"})");
    EXPECT_EQ(TextOf("passwordForm/message"), "Not now");

    // The silent login has to use "new secret". Had the refused password been saved, the game
    // would not reach the menu.
    Launch();
    WaitForScene(Scenes::GAME_MENU);
}
