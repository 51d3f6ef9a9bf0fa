/*
 * Shows the table's passing texts: toasts, captions for the kind of table, and panels that pop up
 * and shrink away. A toast is a routine that waits and then hides its own panel. The winner and
 * announcement panels each run on one tween kept in a member, so that the next message can end the
 * last. Captions are looked up by the kind of table that GameController holds, and a kind missing
 * from the map leaves the label as it was.
 */
#include "server/GameController.h"
#include "table/TableController.h"

namespace {

constexpr double kToastDelaySeconds = 0.3;
constexpr double kToastSeconds = 1.5;
constexpr double kGiftToastSeconds = 2;

// In seconds. shrinkAt counts from the start of the pop, not from the end of the growth, so it
// must not be less than grow. The announcement grows until 1.5, rests for 1, shrinks from 2.5 and
// is gone at 3.5.
struct PopTiming {
    double grow;
    double shrinkAt;
    double shrink;
};
constexpr PopTiming kWinnerPop{.grow = 1, .shrinkAt = 4, .shrink = 1};
constexpr PopTiming kAnnouncementPop{.grow = 1.5, .shrinkAt = 2.5, .shrink = 1};

// One tween from start to end, so that the panel goes away whatever becomes of the state that showed it.
Tween Pop(SceneObject* panel, const PopTiming& timing) {
    panel->SetActive(true);
    return Tween::Sequence()
        .Append(Tween::Scale(panel, {1, 1}, timing.grow))
        .AppendInterval(timing.shrinkAt - timing.grow)
        .Append(Tween::Scale(panel, {0, 0}, timing.shrink))
        .OnComplete(panel, [panel] { panel->SetActive(false); });
}

void Caption(Label& label, const std::map<GameType, QString>& byTableKind) {
    const auto caption = byTableKind.find(GameController::Instance->TypeOfGame);
    if (caption != byTableKind.end()) label.SetText(caption->second);
}

}  // namespace

void TableController::RequestMsgDisplay(const QString& msg) {
    StartRoutine(Toast(RequestMsgPanel, RequestMsg, msg, kToastSeconds));
}

void TableController::GetCoinsOnRequest(const QString& msg) {
    StartRoutine(Toast(CoinsSuccesfullSend, CoinsMsgSendText, msg, kGiftToastSeconds));
}

Routine TableController::Toast(Ref<SceneObject> panel, Ref<Label> label, QString text, double seconds) {
    panel->SetActive(false);
    label->SetText(text);
    co_await Seconds(kToastDelaySeconds);
    panel->SetActive(true);
    co_await Seconds(seconds);
    panel->SetActive(false);
}

void TableController::ShowGameMode() {
    // Inside the class GameType is the label, so the enum needs the leading colons.
    Caption(*GameType, {{::GameType::NORMAL_TABLE, "Open"},
                        {::GameType::OPEN_TABLE, "Open"},
                        {::GameType::PRIVATE_TABLE, "Private"},
                        {::GameType::VARIATION, "Variation"}});
}

// Shares no kind with ShowGameMode, so for a given table at most one of the two sets the label.
void TableController::NameFixedVariation() {
    Caption(*GameType, {{::GameType::JOKER_TABLE, "Joker"},
                        {::GameType::MUFLIS_TABLE, "Muflis"},
                        {::GameType::AK47_TABLE, "AK47"},
                        {::GameType::HUKUM, "Hukum"}});
}

Routine TableController::WinningMessage(QString msg) {
    WinningText->SetText(msg);
    // Left running, the last pop would shrink and hide the panel under the new text.
    winningPop_.Kill();
    winningPop_ = Pop(WinningMesgPanel, kWinnerPop);
    // Ends when the panel starts to shrink, at 4 seconds; the tween plays its last second without
    // this routine.
    co_await Seconds(kWinnerPop.shrinkAt);
}

void TableController::OnSelectVariationResponse(const QString& msg) {
    DealerSelectionText->SetText(msg);
    announcementPop_.Kill();
    announcementPop_ = Pop(DealerSelectionPanel, kAnnouncementPop);
}

void TableController::ShowInfoPopup(const QString& message) {
    InfoPopup->SetActive(true);
    MsgText->SetText(message);
}
