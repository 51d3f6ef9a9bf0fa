/*
 * Makes a bonus fall due in the lobby, then switches the language twice in the settings and checks
 * the caption after each switch and again once the popup is closed.
 */
#include "foundation/language/Lang.h"
#include "foundation/records/CommonDataRecords.h"
#include "support/journey/LobbySteps.h"

// The bonus button's caption belongs to the bonus once it is known; only the other labels follow the language.
TEST_F(Journey, BonusCaptionSurvivesLanguage) {
    LogInToLobby();
    SettleLobby(*this);
    // UpComingRedeemOn lies one second after CurrentDate, so the step of 1.1 s carries the
    // countdown past its end before the caption is read.
    const JsonUtils::BonusData due{
        .Method = "getbonustime", .CurrentDate = "2026-01-01T10:00:00Z", .UpComingRedeemOn = "2026-01-01T10:00:01Z"};
    ReceiveAnswer("[" + Json::Write(due) + "]");
    Step(1.1);
    ASSERT_EQ(TextOf("bonusButton"), "Get Bonus");

    Click("settingsButton");
    Step(0.25);
    for (const QString& language : {QString("हिन्दी"), QString("English")}) {
        Click("language");
        ClickText(language);
        EXPECT_EQ(TextOf("freeCoinsButton"), Lang::Text("lobby_free_coins"));
        EXPECT_EQ(TextOf("bonusButton"), "Get Bonus") << language.toStdString();
    }
    Click("settingsPopup/close");
    Step(0.25);
    Snapshot("lobby_bonus_after_language");
    EXPECT_EQ(TextOf("bonusButton"), "Get Bonus");
    EXPECT_TRUE(Find("bonusReady"));
}
