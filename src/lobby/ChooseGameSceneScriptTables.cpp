/*
 * Turns the player's table choice into a loaded game scene or a popup that says why not.
 * OnClickTable stores open or private in TableType, and later choices branch on it. Open tables
 * pass through CheckChipsAndGo, which tests chips, stored rules and score length before
 * LoadNextScene; private ones lead to a popup, and the server's answer then joins the room.
 * GameTime and IsEnable hold choices back, and the variation panel has its own opening and closing
 * steps that must mirror each other.
 */
#include "lobby/ChooseGameSceneScript.h"

#include "foundation/records/Scenes.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/StoredAnswers.h"
#include "lobby/tables/BankPopupScript.h"
#include "lobby/tables/BootRange.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "server/PhotonManager.h"

namespace {

using Lobby = ChooseGameSceneScript;

constexpr int kLeastChips = 100;  // for the tables without a choice of boot
constexpr double kLoadDelaySeconds = 0.5;
constexpr double kSlideSeconds = 0.5;
constexpr double kStripLift = 250;
constexpr int kStripRestingLayer = 3;
const QString kClassicKey = "normal_table";
const QString kDealersChoiceKey = "variation";

void PlayClick() {
    SoundManager::instance->StartAudioClickSound();
}

void SetRulesCaption(bool classic) {
    GameController::Instance->VariationText = classic ? "CLASSIC" : "VARIATION";
}

// Caption, flag and stored key describe one choice and change together: true gives "VARIATION", a
// set flag and "variation"; false gives "CLASSIC", a cleared flag and "normal_table".
void SetDealersChoice(bool dealerChooses) {
    SetRulesCaption(!dealerChooses);
    GameController::Instance->IsDealerVariation = dealerChooses;
    TableChoice::Variations = dealerChooses ? kDealersChoiceKey : kClassicKey;
}

}  // namespace

void ChooseGameSceneScript::WireTableButtons() {
    OpenTable->OnClick.Add(this, &Lobby::ChooseOpenTable);
    PlayVariationButton->OnClick.Add(this, &Lobby::ToggleVariationPanel);
    PlayHukum->OnClick.Add(this, &Lobby::ChooseHukum);
    PlayRoyal->OnClick.Add(this, &Lobby::ChooseRoyal);
    // The click sound is played here because ChooseVariation also calls ChoosePrivateTable, and
    // does so without one.
    PrivateTableButton->OnClick.Add(this, [this] {
        PlayClick();
        ChoosePrivateTable();
    });
    PlatJokerButton->OnClick.Add(this, [this] {
        Log::Debug("jokerButtonclicked");
        ChooseVariation("joker_table", GameType::JOKER_TABLE);
    });
    PlayMuflis->OnClick.Add(this, [this] { ChooseVariation("muflis_table", GameType::MUFLIS_TABLE); });
    PlayAK47->OnClick.Add(this, [this] { ChooseVariation("ak47_table", GameType::AK47_TABLE); });
}

void ChooseGameSceneScript::OnClickTable(const QString& type) {
    // Stored before the test, so another type is remembered too, though no panel appears for it.
    TableType = type;
    if (type == kOpen) {
        Log::Debug("TableType" + type);
        OpenTeenPatti->SetActive(true);
    } else if (type == kPrivate) {
        Log::Debug("Private" + type);
        PrivateTeenPatti->SetActive(true);
    }
}

void ChooseGameSceneScript::ChooseOpenTable() {
    PlayClick();
    // With the variation panel open, a tap on the open table just closes the panel; choosing the
    // table takes another tap.
    if (VariationPanel->IsActiveSelf()) return CloseVariationPanel();
    if (IsEnable) CheckChipsAndGo(GameType::OPEN_TABLE, kLeastChips);
}

// For an open table, kind goes on to the chip check. For a private one kind is not used and only
// the key is kept.
void ChooseGameSceneScript::ChooseVariation(const QString& key, GameType kind) {
    if (TableType != kOpen && TableType != kPrivate) return;
    Variations = key;
    if (TableType == kPrivate) return ChoosePrivateTable();
    CloseVariationPanel();
    CheckChipsAndGo(kind, kLeastChips);
}

void ChooseGameSceneScript::ChooseHukum() {
    PlayClick();
    if (!VariationPanel->IsActiveSelf()) return;
    CloseVariationPanel();
    CheckChipsAndGo(GameType::HUKUM, kLeastChips);
}

// Loads no table: a player with at least 100 chips sees the coming-soon popup, and one with fewer
// gets the balance message.
void ChooseGameSceneScript::ChooseRoyal() {
    PlayClick();
    if (TableType == kPrivate) Log::Debug("PrivateRoyal");
    if (TableType != kOpen || !VariationPanel->IsActiveSelf()) return;
    CloseVariationPanel();
    if (ScoreOfAtLeast(kLeastChips)) ChoosePopScripts->ShowCommingSoonPopup();
}

void ChooseGameSceneScript::TeenpattiPlaynow(int bootAmount) {
    ChooseBoot(bootAmount, GameType::NORMAL_TABLE);
}

void ChooseGameSceneScript::TeenpattiPlaynowVerition(int bootAmount) {
    ChooseBoot(bootAmount, GameType::VARIATION);
    // ChooseBoot stops after storing the boot unless the type is open, so the private case is
    // picked up here and the two paths never both run.
    if (TableType == kPrivate) ChoosePrivateDealersChoice();
}

// The loading overlay goes up only once the table is on its way: nothing else would take it down again.
void ChooseGameSceneScript::ChooseBoot(int bootAmount, GameType kind) {
    CustomBootAmount = bootAmount;
    Log::Debug("CustomBootAmount" + QString::number(bootAmount));
    if (TableType != kOpen) return;

    SetDealersChoice(kind == GameType::VARIATION);
    SelectBootAmount->SetActive(true);
    VariationPanel->SetActive(false);
    if (kind == GameType::NORMAL_TABLE) Log::Debug("OpenTeenPatti");
    // The order of the tests matters: CheckChipsAndGo sets the game type, may show a popup and
    // starts the loading, so it must not run while either flag is false.
    if (GameTime && IsEnable && CheckChipsAndGo(kind, bootAmount)) ShowProgress();
}

// Returns whether the table is being loaded.
bool ChooseGameSceneScript::CheckChipsAndGo(GameType kind, int leastChips) {
    // Type and caption are set before the checks and keep their new values when the table is
    // refused.
    GameController::Instance->SetGameType(kind);
    // Every kind names its rules, or the table's rules view would still show those of the table chosen before.
    SetRulesCaption(kind == GameType::NORMAL_TABLE || kind == GameType::OPEN_TABLE);
    const auto score = ScoreOfAtLeast(leastChips);
    if (!score) return false;

    PlayerDataModel player = PlayerConfig::Player();
    const auto mostDigits = BankPopupScript::TableDigits(player);
    // Without the digit limit or the table rules the choice cannot be judged, so the player is
    // asked to try again and the data is requested anew.
    if (!mostDigits || !StoredEntry(&JsonUtils::CommonUserDataPojo::tablerules)) {
        RefuseForMissingData();
        return false;
    }
    // The length of the score's text is compared: with a limit of 7, 1234567 may play and 12345678
    // gets the bank popup.
    if (score->ToString().size() > *mostDigits) {
        ChoosePopScripts->ShowBankPopup();
        return false;
    }
    // Reset once every check has passed, so a refused choice leaves the stored player as it was.
    player.Difference = "0";
    PlayerConfig::SavePlayerData(player);
    LoadNextScene();
    return true;
}

// None when the score is too low or either amount is unknown; the player has then been told.
std::optional<Decimal> ChooseGameSceneScript::ScoreOfAtLeast(const std::optional<Decimal>& leastChips) {
    const auto score = Decimal::TryParse(PlayerConfig::Player().Score);
    if (!score || !leastChips) {
        RefuseForMissingData();
    } else if (*score < *leastChips) {
        ChoosePopScripts->ShowMessagePopup(BalanceMsg);
    } else {
        return score;
    }
    return std::nullopt;
}

void ChooseGameSceneScript::RefuseForMissingData() {
    ChoosePopScripts->ShowMessagePopup("Your game data has not loaded. \nPlease try again in a moment.");
    // Fetching the data again is what gives the next try a chance to succeed; offline, just the
    // message appears.
    if (PhotonManager::IsConnected()) GameController::Instance->GetCommonData();
}

// Returns at once, and the scene is loaded half a second later. Callers can therefore still raise
// an overlay, as ChooseBoot does.
void ChooseGameSceneScript::LoadNextScene() {
    StartRoutine(MuflishStart());
}

Routine ChooseGameSceneScript::MuflishStart() {
    co_await Seconds(kLoadDelaySeconds);
    Engine::Get().LoadScene(Scenes::TEEN_PATTI_GAME);
}

Routine ChooseGameSceneScript::Ak47Start() {
    co_await Seconds(kLoadDelaySeconds);
    LoadNextScene();
}

void ChooseGameSceneScript::ChoosePrivateTable() {
    if (!GameTime) return;
    if (VariationPanel->IsActiveSelf()) return CloseVariationPanel();
    if (IsEnable) ShowPrivateTablePopup();
}

void ChooseGameSceneScript::OnClickPrivateTeenPatti() {
    // Puts the rules back to classic, or an earlier dealer's choice would carry over to this
    // private table.
    SetDealersChoice(false);
    Log::Debug("PrivateTeenPatti" + Variations);
    VariationPanel->SetActive(false);
    if (GameTime && IsEnable) ShowPrivateTablePopup();
}

void ChooseGameSceneScript::veriationClick() {
    if (TableType != kPrivate) return;
    SelectBootAmountVerition->SetActive(false);
    ChoosePrivateDealersChoice();
}

// The room that the private table leads to names its own kind when it is joined.
void ChooseGameSceneScript::ChoosePrivateDealersChoice() {
    // The key is kept even when GameTime then stops the popup from opening.
    Variations = kDealersChoiceKey;
    if (!GameTime) return;
    OpenTeenPatti->SetActive(false);
    PrivateTeenPatti->SetActive(true);
    CloseVariationPanel();
    ShowPrivateTablePopup();
}

void ChooseGameSceneScript::ShowPrivateTablePopup() {
    const auto range = BootRange::Stored();
    // The least boot in the stored range is the chip requirement. With no range an empty amount is
    // passed, which ScoreOfAtLeast answers with the missing-data message.
    if (ScoreOfAtLeast(range ? std::optional(range->least) : std::nullopt)) ChoosePopScripts->ShowPrivateTablePopup();
}

void ChooseGameSceneScript::PrivateTableDataResponse(const Notification& answer) {
    const auto& table = answer.As<JsonUtils::CreatePrivateTable>();
    ChoosePopScripts->hidePrivateTablepopup();
    Log::Debug("PrivateTable " + table.TableNo);
    Log::Debug("PrivateMaxPlayer " + table.MaxPlayer);
    // The terms come from the server's answer, not from the player's entries, and are passed by
    // position.
    GameController::Instance->JoinPrivateGame(GameType::PRIVATE_TABLE, table.TableNo, table.BootAmount, table.MinAmount,
                                              table.MaxAmount, table.ChaalLimit, table.MaxPlayer, table.MaxPotAmount,
                                              table.MaxBlind, table.Rake);
}

// A code or an invitation can lead to any kind of table, whichever the player chose last.
void ChooseGameSceneScript::RoomJoinSuccess() {
    // Without a room the caption stays as it was, and the scene is loaded all the same.
    if (const JoinedRoom* room = Service<RoomClient>().Room()) {
        const QString key = room->properties.value("game_type").Text();
        // A room that names no game type counts as classic.
        SetRulesCaption(key.isEmpty() || key == kClassicKey);
        if (key == kDealersChoiceKey) GameController::Instance->IsDealerVariation = true;
    }
    LoadNextScene();
}

void ChooseGameSceneScript::RoomJoinFailure() {
    HideProgress();
    // The overlay comes down after any failed join, but the popup and message belong to private
    // tables.
    if (GameController::Instance->TypeOfGame != GameType::PRIVATE_TABLE) return;
    ChoosePopScripts->hidePrivateTablepopup();
    ChoosePopScripts->ShowMessagePopup("Room joined failed. Please try again.");
}

void ChooseGameSceneScript::ToggleVariationPanel() {
    if (!IsEnable) return;
    if (VariationPanel->IsActiveSelf()) return CloseVariationPanel();
    // Raises the main panel above its siblings while the variations are open; CloseVariationPanel
    // puts it back at index 3.
    MainPanel->SetAsLastSibling();
    // Moves the arrow sideways to line up with the button and keeps its height.
    VariationArrow->SetPosition({PlayVariationButton->Position().x(), VariationArrow->Position().y()});
    TypeBackgroundPanel->SetActive(true);
    ShowCovers(true);
    // From its rest, or a second tap during the way back would leave it too high.
    SlideStrip(ScrollPosition + Vec2(0, kStripLift));
    VariationPanel->SetActive(true);
}

// Undoes what ToggleVariationPanel did. It may also run with the panel already closed, as from
// ChoosePrivateDealersChoice, and then just confirms the resting state.
void ChooseGameSceneScript::CloseVariationPanel() {
    MainPanel->SetSiblingIndex(kStripRestingLayer);
    VariationPanel->SetActive(false);
    HideGamePalyPanel();
    TypeBackgroundPanel->SetActive(false);
    SlideStrip(ScrollPosition);
}

void ChooseGameSceneScript::HideGamePalyPanel() {
    ShowCovers(false);
}

void ChooseGameSceneScript::ShowCovers(bool shown) {
    for (const auto& cover : {HidePanel1, HidePanel2, HidePanel3, HidePanel4}) cover->SetActive(shown);
}

void ChooseGameSceneScript::SlideStrip(Vec2 target) {
    // Two slides at once would both set the strip's position in every frame, so the running one is
    // stopped first.
    sliding_.Stop();
    sliding_ = StartRoutine(MoveOverSeconds(Scroll, target, kSlideSeconds));
}

Routine ChooseGameSceneScript::MoveOverSeconds(Ref<SceneObject> object, Vec2 target, double /*seconds*/) {
    // Starting from the current position lets a slide that was cut off turn back without a jump.
    // Over a lift of 250, 0.25 of the 0.5 seconds puts the strip 125 up.
    const Vec2 start = object->Position();
    for (double elapsed = 0; elapsed < kSlideSeconds; elapsed += Time().DeltaTime()) {
        object->SetPosition(Lerp(start, target, elapsed / kSlideSeconds));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the target, so the exact position is set at the
    // end.
    object->SetPosition(target);
}
