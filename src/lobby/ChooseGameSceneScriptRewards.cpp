/*
 * Runs the timed bonus, gifts, referral codes and inbox rewards, and warns when the balance nears
 * its digit limit. Bonus dates come in through BonusData or GetBonusData; StartCountdown then
 * either starts the timer or reports the bonus as due, and TakeBonus requests it. The answer
 * reaches GetBonusRedeemData, which shows the reward, and AddBonusCoin counts it into the header
 * and restarts the data refresh. isBonus marks a bonus that can be redeemed, isBonusGet ends the
 * refresh loop, and isGift keeps a gift from being shown twice.
 */
#include "lobby/ChooseGameSceneScript.h"

#include "foundation/CommonUtils.h"
#include "foundation/language/TextLocalization.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/StoredAnswers.h"
#include "lobby/rewards/CountDown.h"
#include "lobby/rewards/EnterCodepopupScript.h"
#include "platform/engine/Service.h"
#include "platform/services/ShareSheet.h"
#include "server/GameController.h"

namespace {

using JsonUtils::CommonBonusPojo;
using JsonUtils::CommonUserData;

constexpr double kRedeemRetrySeconds = 3;
constexpr double kGiftWaitSeconds = 3;
constexpr int kCountUpSteps = 10;
constexpr int kCoinLimitMargin = 2;  // digits
constexpr qint64 kCoinLimitPauseSeconds = 5 * 60 * 60;

QDateTime ReadDate(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate);
}

}  // namespace

// This bonus time comes with the data refresh, so unlike an answer of its own it does not end it: the refresh also
// keeps the header true and notices a login elsewhere.
void ChooseGameSceneScript::BonusData() {
    BonusOverlay->HideProgress();
    const auto bonus = StoredEntry(&CommonUserData::bonustime);
    if (!bonus) return;
    // A gift is offered here while the bonus is still counting down. When the bonus is due, its
    // reward goes first and AddBonusCoin offers the gift afterwards.
    if (StartCountdown(*bonus)) return ShowGetGiftPopup();
    // One that fell due while the player was here waits for the tap, and does not break in on what they are doing.
    if (!isBonus) TakeBonus();
}

void ChooseGameSceneScript::GetBonusData(const Notification& bonus) {
    // Ends the loop in GetBonus; AddBonusCoin clears the flag again before it starts a new
    // refresh.
    isBonusGet = true;
    BonusOverlay->HideProgress();
    if (!StartCountdown(bonus.As<JsonUtils::BonusData>())) TakeBonus();
}

void ChooseGameSceneScript::TakeBonus() {
    // The button is made ready before the request goes out, so if no answer comes a tap can ask
    // again. GetBonusRedeemData takes the ready state back.
    SetBonusReady(true);
    GameController::Instance->GetRedeemBonus();
}

// False when the bonus is due.
bool ChooseGameSceneScript::StartCountdown(const JsonUtils::BonusData& bonus) {
    // An older countdown left running would write to the same caption and mark the bonus ready at
    // its own end.
    countdown_.Stop();
    const QDateTime now = ReadDate(bonus.CurrentDate);
    const QDateTime next = ReadDate(bonus.UpComingRedeemOn);
    // With 10:00:00 as the current time and 10:05:00 as the next, 300 seconds remain and the timer
    // starts. Equal or past times mean the bonus is due, and so does an unreadable date, for which
    // secsTo gives 0.
    if (now.secsTo(next) <= 0) return false;
    countdown_ = StartRoutine(TimeDemo(now, next));
    return true;
}

// Carries the server's clock forward, so setting the device's clock gains nothing.
Routine ChooseGameSceneScript::TimeDemo(QDateTime now, QDateTime next) {
    SetBonusReady(false);
    co_await CountDown(BonusTimerText, static_cast<double>(now.secsTo(next)));
    SetBonusReady(true);
}

void ChooseGameSceneScript::SetBonusReady(bool ready) {
    // From here on the caption is the countdown's or "Get Bonus", which a change of language must leave alone.
    if (const auto caption = BonusButton->GetComponent<TextLocalization>()) caption->SetKey({});
    // RedeemWhileReady loops on this flag, so clearing it also stops the repeated requests.
    isBonus = ready;
    GetBonusImg->SetActive(ready);
    if (ready) BonusTimerText->SetText("Get Bonus");
}

void ChooseGameSceneScript::BonusClick() {
    // Further taps are ignored while the redeem routine runs, or each would add its own series of
    // requests.
    if (isBonus && !redeeming_.IsRunning()) redeeming_ = StartRoutine(RedeemWhileReady());
}

// Repeats the request every 3 seconds while connected, until an answer clears isBonus. Offline it
// sends nothing and tests the connection again on the next frame.
Routine ChooseGameSceneScript::RedeemWhileReady() {
    co_await NextFrame();
    while (isBonus) {
        if (Service<RoomClient>().IsConnected()) {
            GameController::Instance->GetRedeemBonus();
            co_await Seconds(kRedeemRetrySeconds);
        }
        co_await NextFrame();
    }
}

void ChooseGameSceneScript::GetBonusRedeemData(const Notification& answer) {
    const auto& bonus = answer.As<JsonUtils::BonusData>();
    // Cleared here and not left to the countdown, because StartCountdown starts none when the next
    // date is not ahead, and the redeem loop would go on.
    SetBonusReady(false);
    StartCountdown(bonus);
    // The braces fill the reward by position, so this order has to follow the members of
    // CommonBonusPojo.
    ShowReward({bonus.TotalHammer, bonus.TotalCoins, bonus.BonusCoins, bonus.BonusHammer});
}

void ChooseGameSceneScript::ShowReward(const CommonBonusPojo& reward) {
    ChoosePopScripts->ShowBonusPopups(reward);
    SoundManager::instance->StartAudioChipCollectSound();
}

void ChooseGameSceneScript::ShowGiftPopup(const Notification& gift) {
    ShowGift(gift.As<JsonUtils::GiftPojo>());
}

void ChooseGameSceneScript::ShowGetGiftPopup() {
    auto data = PlayerConfig::GetCommonUserData();
    const auto gift = FirstEntry(data, &CommonUserData::redeemoffer);
    // isGift stays set until LoginSuccessfully clears it for an account that may have its own
    // gift.
    if (isGift || !gift || gift->OfferCoins.isEmpty()) return;

    // Shown again, on this visit or the next, its totals would be stale.
    isGift = true;
    data->redeemoffer.clear();
    PlayerConfig::SaveCommonUserData(*data);
    ShowGift(*gift);
}

void ChooseGameSceneScript::ShowGift(const JsonUtils::GiftPojo& gift) {
    ChoosePopScripts->ShowGiftPopup(gift);
    SoundManager::instance->StartAudioChipCollectSound();
}

Routine ChooseGameSceneScript::WaitForGift() {
    while (!Service<RoomClient>().IsConnected()) co_await NextFrame();
    co_await Seconds(kGiftWaitSeconds);
}

void ChooseGameSceneScript::AddBonusCoin(const Notification& reward) {
    StartRoutine(AnimateTextSet(reward.As<CommonBonusPojo>()));
    // Must be false before the refresh starts, or GetBonus would end without a single request.
    isBonusGet = false;
    ShowGetGiftPopup();
    StartDataRefresh();
}

Routine ChooseGameSceneScript::AnimateTextSet(CommonBonusPojo reward) {
    const Decimal added = Decimal::TryParse(reward.BonusCoins).value_or(0);
    const Decimal base = Decimal::TryParse(PlayerConfig::Player().Score).value_or(0);
    const Decimal step = added / kCountUpSteps;
    Decimal total = base;
    // 500 coins on a balance of 1000 give steps of 50: counted runs 1, 51, up to 451, so ten
    // frames reach 1500. A bonus of 0 skips the loop, which matters because its step would be 0
    // too.
    for (Decimal counted = 1; counted <= added; counted += step) {
        total += step;
        UserCoin->SetText(CommonUtils::getCoinsInWord(total));
        co_await NextFrame();
    }
    // Small bonuses stop short of the total: 5 coins in steps of 0.5 take nine frames and reach
    // 4.5. The exact sum is set here.
    total = base + added;
    Log::Debug("Total" + total.ToString());
    UserCoin->SetText(CommonUtils::getCoinsInWord(total));
    SoundManager::instance->StartAudioTurnCoinSound();

    // Read again after the frames above, since a copy taken before them could undo what another
    // answer saved meanwhile. The stored score is the server's total, not the sum counted here.
    PlayerDataModel player = PlayerConfig::Player();
    player.Score = reward.TotalCoins;
    player.Hammer = reward.TotalHammer;
    Log::Debug("Score " + player.Score + ", Hammer " + player.Hammer);
    PlayerConfig::SavePlayerData(player);
}

void ChooseGameSceneScript::ShareRefferalCode() {
    Service<ShareSheet>().Share(PlayerConfig::Player().RefferalUrl);
}

void ChooseGameSceneScript::EnterCodeData(const Notification& code) {
    GameController::Instance->SendReferalCode(code.As<QString>());
}

void ChooseGameSceneScript::EnterCodeDataResponse(const Notification& answer) {
    const auto& result = answer.As<JsonUtils::RefrralCodeData>();
    // The texts must match exactly; any other status changes nothing on screen.
    if (result.Status == "Invalid Referral Code") {
        Post(EnterCodepopupScript::InvalidCode, result);
    } else if (result.Status == "Already Redeemed") {
        Post(EnterCodepopupScript::AlreadyRedeem, result);
    } else if (result.Status == "Redeemed") {
        Post(EnterCodepopupScript::SuccessRedeem);
        ShowReward(RewardOf(result));
    }
}

void ChooseGameSceneScript::SendInboxReadStatusData(const Notification& message) {
    GameController::Instance->UpdateInboxStatus(message.As<JsonUtils::InboxData>().Id);
}

void ChooseGameSceneScript::ReciveInboxResponseData(const Notification& answer) {
    ChoosePopScripts->hideInboxPopup();
    ShowReward(RewardOf(answer.As<JsonUtils::RefrralCodeData>()));
}

void ChooseGameSceneScript::CheckCoinLimit(const QString& points) {
    const auto benefit = StoredEntry(&JsonUtils::CommonUserDataPojo::signupbenefit);
    bool hasLimit = false;
    const qint64 mostDigits = benefit ? benefit->MaxCoinLength.toLongLong(&hasLimit) : 0;
    // With a limit of 9, a score of 7 characters passes (7 + 2 = 9) and one of 8 brings the
    // warning. A limit that is missing or not a whole number means no warning.
    if (!hasLimit || points.size() + kCoinLimitMargin <= mostDigits) return;

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime lastShown = ReadDate(PlayerConfig::GetLimitTime());
    // A warning shown at 10:00:00 keeps the next one back up to and including 15:00:00. With no
    // readable time stored, nothing holds it back.
    if (lastShown.isValid() && lastShown.secsTo(now) <= kCoinLimitPauseSeconds) return;
    ChoosePopScripts->ShowCoinLimitPopup();
    PlayerConfig::SaveLimitTime(now.toString(Qt::ISODate));
}
