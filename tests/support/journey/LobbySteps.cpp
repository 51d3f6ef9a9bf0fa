/*
 * Drives the lobby by clicks on named widgets and then waits for what the click should bring
 * about. SettleLobby comes first in the table steps, because a reward popup or the wait panel
 * would otherwise be in the way of later clicks. Steps that only open something let a fixed time
 * pass, while those that depend on the server wait for a scene or a text.
 */
#include "support/journey/LobbySteps.h"

#include "foundation/records/Scenes.h"
#include "platform/ui/Slider.h"
#include "server/GameController.h"

namespace {

constexpr double kOpeningSeconds = 0.25;
constexpr double kSlideSeconds = 0.6;
constexpr double kNextDataSeconds = 2.2;

// The fixed step gives the clicked thing time to open, so that the caller's next click finds its
// target in place.
void ClickAndLetOpen(Journey& journey, const QString& path, double seconds = kOpeningSeconds) {
    journey.Click(path);
    journey.Step(seconds);
}

void OpenPrivateTablePopup(Journey& journey, const QString& tile) {
    SettleLobby(journey);
    journey.Click("privateTab");
    ClickAndLetOpen(journey, tile);
}

}  // namespace

// The wait ends only when the bonus button exists and the wait panel is gone, as either alone can
// be true too early. The bonus popup is collected before the gift popup, and each is looked for
// only after the one before has had its time. A popup that is not there is passed over.
void SettleLobby(Journey& journey) {
    journey.WaitFor([] { return Journey::Find("bonusButton") && !Journey::Find("waitPanel"); });
    journey.Step(kOpeningSeconds);
    for (const char* collect : {"bonusPopup/ok", "giftPopup/ok"}) {
        if (Journey::Find(collect)) ClickAndLetOpen(journey, collect, kNextDataSeconds);
    }
}

// Posts the difference, not the amount. To go from 57,500 to 1,000 chips the player gets -56,500
// and the house +56,500, so the posting sums to zero. A failed ASSERT_EQ returns from this
// function only, so the caller runs on without the wait for the header.
void SetChips(Journey& journey, const Decimal& chips) {
    const backend::Funds change{chips - journey.ServerChips()};
    const backend::Ledger::Changes changes{{Journey::PlayerId(), change}, {backend::kHouse, -change}};
    ASSERT_EQ(journey.Books().ledger.Post("Test", changes), backend::Posting::Done);
    journey.WaitFor([&] { return Journey::TextOf("coins") == chips.ToGroupedString(); });
}

// An open table takes one click, a variation two, through the panel that slides in, and the others
// go through a tile and then its boots, as in "classicBoots/boot100". The boot has no effect on
// the first two ways, and a kind that is not named here ends up at the classic tile.
void ChooseTable(Journey& journey, GameType kind, int boot) {
    static const std::map<GameType, QString> variations{{GameType::JOKER_TABLE, "joker"},
                                                        {GameType::MUFLIS_TABLE, "muflis"},
                                                        {GameType::AK47_TABLE, "ak47"},
                                                        {GameType::HUKUM, "hukum"}};
    if (kind == GameType::OPEN_TABLE) return journey.Click("openTable");
    if (variations.contains(kind)) {
        ClickAndLetOpen(journey, "variations", kSlideSeconds);
        return journey.Click("variationPanel/" + variations.at(kind));
    }
    const QString tile = kind == GameType::VARIATION ? "dealersChoice" : "classic";
    ClickAndLetOpen(journey, tile);
    journey.Click(tile + "Boots/boot" + QString::number(boot));
}

void GoToTable(Journey& journey, GameType kind, int boot) {
    SettleLobby(journey);
    ChooseTable(journey, kind, boot);
    journey.WaitForScene(Scenes::TEEN_PATTI_GAME);
}

// The table's code is what follows the last underscore in the room's name: "a_b_1234" gives
// "1234".
QString CreatePrivateTable(Journey& journey, int boot) {
    OpenPrivateTablePopup(journey, "privateClassic");
    Slider& slider = Journey::Get<Slider>("bootSlider");
    // The middle of the handle cannot reach the ends of the slider, so the click is scaled to the
    // span that it can reach. With a handle a tenth as wide as the slider, the minimum is at 0.05,
    // the halfway value at 0.5 and the maximum at 0.95. The boot must lie within the slider's
    // range.
    const double handle = slider.Handle->width() / slider.width();
    const double along = (boot - slider.Minimum()) / (slider.Maximum() - slider.Minimum());
    journey.Click(slider, {handle / 2 + along * (1 - handle), 0.5});
    journey.Click("privateTablePopup/create");
    journey.WaitForScene(Scenes::TEEN_PATTI_GAME);
    return GameController::Instance->RoomName.section('_', -1);
}

void JoinPrivateTable(Journey& journey, const QString& code) {
    OpenPrivateTablePopup(journey, "joinByCode");
    journey.Type("privateTablePopup/code", code);
    journey.Click("privateTablePopup/join");
    journey.WaitForScene(Scenes::TEEN_PATTI_GAME);
}
