/*
 * Takes a withdrawal from the button to the server request. WithdrawProcess opens the form, and
 * CloseWithdrawPopup reads it, lets Objection judge the amount and either explains the refusal or
 * sends the request.
 */
#include "lobby/ChooseGameSceneScript.h"

#include <QRegularExpression>

#include "foundation/records/WebRpcConstants.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedText.h"
#include "foundation/sound/SoundManager.h"
#include "server/PhotonManager.h"

namespace {

using Lobby = ChooseGameSceneScript;

constexpr int kLeastWithdrawal = 500;

// Empty when the amount may be withdrawn.
QString Objection(const QString& amountText, const Decimal& score) {
    // Accepts 500 and 500.25, but not -5, .5, 5. or 1e3, so signs and exponents never reach the
    // parser.
    static const QRegularExpression plainNumber(R"(^[0-9]+(\.[0-9]+)?$)");
    if (!plainNumber.match(amountText).hasMatch()) return "Please enter amount.";
    // A plain number fails to parse only by being too large.
    const auto amount = Decimal::TryParse(amountText);
    // The balance is tested before the minimum: with a score of 300, asking for 400 brings this
    // message and asking for 200 the next one. The whole balance is refused too, so 500 needs a
    // score above 500.
    if (!amount || *amount >= score) return "Withdrawn amount must be less than available amount";
    if (*amount < kLeastWithdrawal) return "Minimum withdrawn amount is 500 coins";
    return {};
}

}  // namespace

void ChooseGameSceneScript::WireWithdrawalButtons() {
    WithDrawlBtn->OnClick.Add(this, &Lobby::OnWithdrawlClick);
    Withdraw->OnClick.Add(this, &Lobby::WithdrawProcess);
    Cancel->OnClick.Add(this, &Lobby::CancelWithdrawPopup);
    // Ok submits the form, although its handler is named for closing it.
    Ok->OnClick.Add(this, &Lobby::CloseWithdrawPopup);
    InfoPopupExit->OnClick.Add(this, &Lobby::CloseInfoPopup);
    ActivateTransactionButton->OnClick.Add(this, &Lobby::ActivateTransactionWindow);
    DeactivateTransactionButton->OnClick.Add(this, &Lobby::DeactivateTransactionWindow);
}

void ChooseGameSceneScript::OnWithdrawlClick() {
    SoundManager::instance->StartAudioClickSound();
}

void ChooseGameSceneScript::WithdrawProcess() {
    SaveText("WITHDRAW_FROM_SCRIPT", "ChooseGameSceneScript");
    WithdrawPopup->SetActive(true);
}

void ChooseGameSceneScript::CloseWithdrawPopup() {
    const PlayerDataModel player = PlayerConfig::Player();
    WithdrawAmount = InputFieldAmount->Text().trimmed();
    PaytmNo = InputFieldPaytmNo->Text();
    // An unreadable score counts as 0, which refuses every amount.
    const QString objection = Objection(WithdrawAmount, Decimal::TryParse(player.Score).value_or(0));
    // The form stays open behind the message, so the player can correct the entry.
    if (!objection.isEmpty()) return ShowInfoPopup(objection);

    WithdrawPopup->SetActive(false);
    PhotonManager::WebRPC(WebRpcConstants::WITHDRAW,
                          {{"UserId", player.UserID}, {"Coins", WithdrawAmount}, {"MobileNo", PaytmNo}});
}

void ChooseGameSceneScript::ShowInfoPopup(const QString& message) {
    InfoPopup->SetActive(true);
    MsgText->SetText(message);
}
