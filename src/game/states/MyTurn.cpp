/*
 * Runs the local player's turn from the offered stake to one move. Enter reads the turn from Game,
 * works out the stake and the show and hammer buttons, and starts either the timer or the delayed
 * pack. Clicks arrive as notifications and are checked against AllowButtonClick, which the first
 * move clears, so a later stake or pack click in the same turn does nothing. Moves go out through
 * Controller, and Exit stops what is still running and resets the action bar for the time between
 * turns.
 */
#include "game/states/MyTurn.h"

#include "foundation/sound/SoundManager.h"
#include "game/TeenPattiController.h"
#include "game/protocol/ChaalModel.h"
#include "game/rules/StakeBounds.h"
#include "table/seats/MyPlayerController.h"

namespace {

constexpr double kAutoPackSeconds = 0.5;
constexpr std::size_t kPlayersOfAShow = 2;

// The kind of seat that made a move of that name.
std::optional<int> KindOf(const QString& status) {
    // A blind move gives BLIND; seen, show and side show give SEEN. For other names the result is
    // empty, and SetChaalAmount keeps the kind it already has.
    if (status == ChaalModel::StatusOf(ChaalType::BLIND)) return TeenPattiGame::BLIND;
    for (const ChaalType move : {ChaalType::SEEN, ChaalType::SHOW, ChaalType::SIDE_SHOW}) {
        if (status == ChaalModel::StatusOf(move)) return TeenPattiGame::SEEN;
    }
    return std::nullopt;
}

}  // namespace

void MyTurn::Enter() {
    SeatTurn::Enter();
    SoundManager::instance->vibrate();
    // Set before the booked chaal below, which passes the same check as a click and would
    // otherwise be dropped.
    AllowButtonClick = true;
    TableController->DisablePackChaalCheckbox();
    TableController->DisableShowCheckbox();

    const PhotonUserData turn = Game->PlayerTurnData.value();
    PlayerPosition = turn.Position;
    const Ref<PlayerController> seat = TurnSeat();
    seat->ResetBackgroundImage();
    OfferShow();
    const Decimal least = OfferStake(seat->ChaalType).first;
    // A booked pack needs no countdown, as AutoPack ends the turn after kAutoPackSeconds.
    if (!TableController->IsAutoPack()) StartTimer();
    // With 300 chips and a least stake of 500 the player can only go all in; with exactly 500 it
    // is an ordinary chaal, and 0 chips do not count as all in.
    const bool allIn = seat->GetScore() != 0 && seat->GetScore() < least;
    if (allIn) OfferAllIn();

    // At the blind limit the player has to look: CardSeeEvent observes CARD_SEE and offers the
    // stake anew for a seen seat.
    if (seat->ChaalType == TeenPattiGame::BLIND && turn.BlindCount == Game->MaxBlind) {
        Post(MyPlayerController::CARD_SEE);
    }
    // Decided on the stake the turn began with: a look forced by the blind limit does not cancel a booked chaal.
    if (!allIn && TableController->IsAutoChaal()) ChaalButtonClick(TableController->GetCurrentChaal().ToString());
    if (TableController->IsAutoPack()) autoPack_ = StartRoutine(AutoPack());
    TableController->HideGameLimitView();
    TableController->ShowPackButton();
    TableController->ShowChaalButton();
}

void MyTurn::Exit() {
    SeatTurn::Exit();
    autoPack_.Stop();
    Stop();
    TableController->EnablePackChaalCheckbox();
    TableController->EnableShowCheckbox();
    TableController->ShowChaalAmountView();
    TableController->HideShowButton();
    TableController->HideHammerView();
    TableController->EnableChaalButton();
    TableController->EnableHammer();
    TableController->EnableShowButton();
    if (PlayerContainer->GetMePlayer()->GetScore() <= 0) ReplaceActionBarByLimits();
}

void MyTurn::PlayerLeft(int GlobalPosition) {
    SeatTurn::PlayerLeft(GlobalPosition);
    // The previous player and the number of players may both have changed: when three become two,
    // a side show, or no offer, turns into a plain show.
    OfferShow();
    if (PlayerContainer->GetActivePlayers().size() == 1) Stop();
}

void MyTurn::SetChaalAmount(std::int64_t MyChaalType, int PlayerPosition, Decimal& MinChaalValue,
                            Decimal& MaxChaalValue) {
    const Ref<PlayerController> seat = PlayerContainer->Get(PlayerPosition);
    StakeSituation situation{.ownKind = static_cast<int>(MyChaalType),
                             .chips = seat->GetScore(),
                             .ownPreviousStake = seat->PreviousChaal,
                             .previousKind = Game->PreviousChaalType,
                             .previousStake = Game->PreviousStack,
                             .boot = Game->BootAmount,
                             .chaalLimit = Game->MaxChaal};

    // The dealer's word counts over our own record, which lacks the moves made before a late join.
    const PhotonUserData& turn = Game->PlayerTurnData.value();
    // Example: our record says 200 from a blind seat and the turn says 400 after a seen move, so
    // the bounds are worked out from 400 and SEEN. An empty ChalValue keeps the record without a
    // warning.
    if (const auto stake = Decimal::TryParse(turn.ChalValue)) {
        situation.previousStake = *stake;
        situation.previousKind = KindOf(turn.LastChalStatus).value_or(situation.previousKind);
    } else if (!turn.ChalValue.isEmpty()) {
        // The turn still has to be played, so our own record stands in.
        Log::Warning("The dealer's last stake is not a decimal: " + turn.ChalValue);
    }
    Log::Debug(QString("Own kind %1, previous kind %2, previous stake %3")
                   .arg(MyChaalType)
                   .arg(situation.previousKind)
                   .arg(situation.previousStake.ToString()));

    const StakeBounds bounds = StakeBounds::For(situation);
    MinChaalValue = bounds.minimum;
    MaxChaalValue = bounds.maximum;
    TableController->ShowChaalAmountView(bounds.offered, bounds.minimum, bounds.minimum);
    Log::Debug(QString("Stake from %1 to %2").arg(bounds.minimum.ToString(), bounds.maximum.ToString()));
}

void MyTurn::AddListeners() {
    Observe(TableController::CHAAL_BUTTON_CLICK,
            [this](const Notification& click) { ChaalButtonClick(click.As<QString>()); });
    Observe(PlayerController::WAVE_ANIM_END, &MyTurn::WaveAnimEnd);
    Observe(MyPlayerController::CARD_SEE, &MyTurn::CardSeeEvent);
    Observe(TableController::PACK_BUTTON_CLICK, &MyTurn::PackButtonClick);
    Observe(TableController::SHOW_BUTTON_CLICK, &MyTurn::ShowEvent);
    Observe(TableController::HAMMER_CLICK, &MyTurn::HammerButtonClick);
    Observe(MY_TURN_CHALL_LIMIT_CROSS, &MyTurn::ChallLimtCross);
}

Decimal MyTurn::ChipsAfterChaal(const Decimal& chips, const Decimal& stake) const {
    // The stake due may exceed the chips on an all in: 300 less 500 leaves 0, not -200.
    return std::max(chips - stake, Decimal());
}

void MyTurn::OfferShow() {
    PreviousPlayerPosition = PlayerContainer->FindPreviousPlayer(PlayerPosition);
    const std::size_t players = PlayerContainer->GetActivePlayers().size();
    const Ref<PlayerController> seat = TurnSeat();

    ForcedSideShow = false;
    // Exactly two players get a plain show. With more, the offer is a side show, and only when
    // this seat and the previous one have both seen their cards and the previous one still has
    // chips; a blind seat among three gets no button.
    if (players > kPlayersOfAShow && seat->ChaalType == TeenPattiGame::SEEN) {
        const Ref<PlayerController> previous = PlayerContainer->Get(PreviousPlayerPosition);
        ForcedSideShow = previous->ChaalType == TeenPattiGame::SEEN && previous->GetScore() > 0;
    }

    if (ForcedSideShow || players == kPlayersOfAShow) {
        TableController->ShowShowButton(ForcedSideShow);
    } else {
        TableController->HideShowButton();
    }
    if (ForcedSideShow) {
        TableController->ShowHammerView();
        TableController->SetHammersValue(seat->Hammers);
    } else {
        TableController->HideHammerView();
    }
}

std::pair<Decimal, Decimal> MyTurn::OfferStake(int kind) {
    Decimal minimum;
    Decimal maximum;
    SetChaalAmount(kind, PlayerPosition, minimum, maximum);
    TableController->SetChaalButtonText(TurnSeat()->ChaalType == TeenPattiGame::SEEN ? "Chaal" : "Blind");
    return {minimum, maximum};
}

void MyTurn::CardSeeEvent() {
    const Decimal most = OfferStake(TeenPattiGame::SEEN).second;
    if (TurnSeat()->GetScore() < most) {
        OfferAllIn();
    } else {
        LessScore = false;
    }
}

void MyTurn::OfferAllIn() {
    // Only the caption and the hammer change; the stake in the stepper stays, and Play caps the
    // amount shown as paid at the chips left.
    TableController->SetChaalButtonText("All In");
    TableController->DisableHammer();
}

Routine MyTurn::AutoPack() {
    co_await Seconds(kAutoPackSeconds);
    // Goes through the click handler, so nothing is sent if a move was made during the wait.
    PackButtonClick();
}

bool MyTurn::TakeStake() {
    if (!TakeMove()) return false;
    // Reached once in a turn, and before the caller hands the stake to Controller, so it comes
    // ahead of the change to the chips.
    Controller->KeepOwnStake();
    return true;
}

void MyTurn::ChaalButtonClick(const QString& stake) {
    if (!TakeStake()) return;
    SoundManager::instance->StartAudioClickSound();
    Controller->PlayChaalOnPlayers(Decimal::Parse(stake), TurnSeat()->ChaalType);
}

void MyTurn::PackButtonClick() {
    if (!TakeMove()) return;
    SoundManager::instance->StartAudioMyPackSound();
    Controller->SendPackEvent();
}

void MyTurn::ShowEvent() {
    if (PlayerContainer->GetMePlayer()->PlayerType == TeenPattiGame::PACK) {
        Controller->RejectSideShow();
        return;
    }
    if (!TakeStake()) return;
    SoundManager::instance->StartAudioSimpleShowSound();
    if (PreviousPlayerPosition == kNoSeat) Log::Debug("There is no previous player to ask for a show");

    const auto ask = ForcedSideShow ? &TeenPattiController::SideShowPlayer : &TeenPattiController::ShowPlayer;
    (*Controller.*ask)(TableController->GetCurrentChaal(), TurnSeat()->ChaalType, PlayerPosition,
                       PreviousPlayerPosition);
}

void MyTurn::HammerButtonClick() {
    if (!AllowButtonClick) return;
    SoundManager::instance->StartAudioHammerSound();
    const Ref<PlayerController> seat = TurnSeat();
    // Tested before TakeStake: with too few hammers the turn stays open for another move.
    if (seat->Hammers < StakeBounds::kHammerCost) return;

    TakeStake();
    seat->SetHammers(seat->Hammers - StakeBounds::kHammerCost);
    TableController->SetHammersValue(seat->Hammers);
    Controller->HammerPlayer(TableController->GetCurrentChaal(), seat->ChaalType, PlayerPosition,
                             PreviousPlayerPosition);
}

void MyTurn::WaveAnimEnd() {
    // The time is up, so the flag is cleared before packing and a late click cannot add a second
    // move.
    AllowButtonClick = false;
    Controller->SendPackEvent();
}
