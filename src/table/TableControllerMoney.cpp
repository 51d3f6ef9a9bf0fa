/*
 * Reads the amounts a player types to request chips, withdraw or add chips, checks them and sends
 * them on. Each text goes through ReadAmount first and then through limits of its own, and a
 * refused amount leaves its panel open for another try. What is sent is the text as typed; the
 * parsed number serves the checks. Chip requests go out as events in the table's room, the
 * withdrawal as a web call.
 */
#include "foundation/records/PlayerConstants.h"
#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/SavedText.h"
#include "server/PhotonManager.h"
#include "table/TableController.h"
#include "table/TableRoom.h"

namespace {

// CloseWithdrawPopup spells this number out in its message, so the two must change together.
constexpr Decimal kMinimumWithdrawal = 500;

Decimal SavedScore() {
    return Decimal::Parse(PlayerConfig::Player().Score);
}

}  // namespace

// Tells the player when the text is no amount.
std::optional<Decimal> TableController::ReadAmount(const QString& text) {
    const std::optional<Decimal> amount = Decimal::TryParse(text);
    if (!amount) ShowInfoPopup(text.trimmed().isEmpty() ? "Please Enter Amount!" : "Please enter a valid amount");
    return amount;
}

void TableController::OnButtonRequestChips() {
    Chips = RequestChipsText->Text();
    const std::optional<Decimal> amount = ReadAmount(Chips);
    if (!amount) return;
    if (*amount <= 0) return ShowInfoPopup("Sending amount must be greater than zero");
    // Strictly less: with a score of 1000, 999 passes and 1000 is refused.
    if (*amount >= SavedScore()) return ShowInfoPopup("Sending amount must be less than Available Amount");

    TableRoom::Raise(PhotonEventCodes::REQUESTED_CHIPS, JsonUtils::RequestedChips{FromUserID, ToUserID, Chips});
    RequestedChipsPopUp->SetActive(false);
}

void TableController::WithdrawProcess() {
    SaveText("WITHDRAW_FROM_SCRIPT", "TableController");
    WithdrawPopup->SetActive(true);
}

void TableController::CloseWithdrawPopup() {
    WithdrawAmount = InputFieldAmount->Text();
    const std::optional<Decimal> amount = ReadAmount(WithdrawAmount);
    if (!amount) return;
    // The score is tested before the minimum: a player who has 300 and asks for 400 is told about
    // the score, not about the minimum.
    if (*amount >= SavedScore()) return ShowInfoPopup("Withdrawn Amount must be less than Available Amount");
    if (*amount < kMinimumWithdrawal) return ShowInfoPopup("Minimum Withdrawl Amount is 500 Chips");

    WithdrawPopup->SetActive(false);
    PhotonManager::WebRPC(WebRpcConstants::WITHDRAW,
                          {{PlayerConstants::KEY_UserId, PlayerConfig::Player().UserID}, {"Coins", WithdrawAmount}});
}

void TableController::OnZeroAmountResponse(const QString& score_availaible) {
    // Kept because OnAddMoreChipsClick checks the typed amount against it.
    Score_Availaible = score_availaible;
    AddMoreChipsPanel->SetActive(true);
    ErrorMesage->SetText("Your MaxAmount Withdrawal Limit is: " + score_availaible);
}

void TableController::OnAddMoreChipsClick() {
    const QString typed = AddAmount->Text();
    const std::optional<Decimal> amount = ReadAmount(typed);
    if (!amount || *amount <= 0) return;
    // The limit itself is allowed: with 200 available, 200 is sent and 201 is refused. The refusal
    // replaces the text in the panel, which stays open.
    if (Decimal::Parse(Score_Availaible) < *amount) {
        return ErrorMesage->SetText("You Don't have enough amount to withdraw");
    }

    TableRoom::Raise(PhotonEventCodes::SEND_AMOUNT_REQUEST,
                     JsonUtils::UserScoreZero{PlayerConfig::Player().UserID, typed});
    AddMoreChipsPanel->SetActive(false);
}

void TableController::RestrictPlayerMsg(const QString& msg) {
    RestrictPlayerPanel->SetActive(true);
    RestrictPlayerText->SetText(msg);
}

void TableController::HideOutOfChipsPanels() {
    AddMoreChipsPanel->SetActive(false);
    RestrictPlayerPanel->SetActive(false);
}

void TableController::OnRestricButtonClick() {
    RoomClient& room = Service<RoomClient>();
    // The lobby and the scene are left only once the room has been. Otherwise the player stays at
    // the table and can press the button again.
    if (!room.LeaveRoom()) return;
    room.LeaveLobby();
    LoadGameMenuScene();
}
