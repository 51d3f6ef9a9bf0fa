/*
 * Splits a player's score between the table and the bank by means of a percentage slider. Each
 * opening reads the saved player, works out the ceiling FinalCoin and puts the slider at 25; a
 * slider move then recomputes the split, and confirming recomputes it on fresh data before saving.
 * Opening needs a readable TableCoin, because a missing digit count throws.
 */
#include "lobby/tables/BankPopupScript.h"

#include "foundation/CommonUtils.h"
#include "foundation/saved/PlayerConfig.h"
#include "lobby/LobbyNotifications.h"

REGISTER_COMPONENT(BankPopupScript)

namespace {
constexpr int kMostDigits = 28;  // that a Decimal holds
constexpr int kFirstPercent = 25;
}  // namespace

// TableCoin is a count of digits, not an amount: "7" caps the table at 9999999.
std::optional<int> BankPopupScript::TableDigits(const PlayerDataModel& player) {
    const auto digits = Decimal::TryParse(player.TableCoin);
    if (!digits || *digits < 1 || *digits > kMostDigits) return std::nullopt;
    return static_cast<int>(digits->ToInt64());
}

void BankPopupScript::OnEnable() {
    PlayerData = PlayerConfig::Player();
    const Decimal score = Decimal::Parse(PlayerData.Score);
    // Decimals make a score's text long enough to come here with less than the limit.
    FinalCoin = std::min(score, Decimal::Parse(QString(TableDigits(PlayerData).value(), '9')));
    PoketCoinText->SetText("Poket Coin : 0");
    BankCoinText->SetText("Bank Coin : " + CommonUtils::getCoinsInWord(score));
    mainSlider->SetValue(kFirstPercent);
    ValueChangeCheck();
}

void BankPopupScript::OnStart() {
    ClosablePopup::OnStart();
    okButton->OnClick.Add(this, &BankPopupScript::Confirm);
    mainSlider->OnValueChanged.Add(this, &BankPopupScript::ValueChangeCheck);
}

Decimal BankPopupScript::Pocket() const {
    return FinalCoin / 100 * std::lround(mainSlider->Value());
}

void BankPopupScript::ValueChangeCheck() {
    const Decimal pocket = Pocket();
    Diffrence = Decimal::Parse(PlayerData.Score) - pocket;
    PoketCoinText->SetText("Poket Coin : " + CommonUtils::getCoinsInWord(pocket.Truncate()));
    Log::Debug(pocket.Truncate().ToString());
}

void BankPopupScript::Confirm() {
    // The data may have been refreshed since the popup opened.
    PlayerData = PlayerConfig::Player();
    // This can only lower the ceiling: 1000 falls to 600 if the score did, so 25 per cent gives
    // 150 and leaves 450.
    FinalCoin = std::min(FinalCoin, Decimal::Parse(PlayerData.Score));
    ValueChangeCheck();
    PlayerData.Difference = Diffrence.Truncate().ToString();
    PlayerConfig::SavePlayerData(PlayerData);
    if (Pocket() <= 0) return;
    Post(LobbyNotifications::LoadNext);
    Close();
}
