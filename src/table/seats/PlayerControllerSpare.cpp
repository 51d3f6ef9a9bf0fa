/*
 * Turns a seat into a record and back, and runs the seat's dealing, swaying and highlight
 * animations. Saving and restoring share one field-by-field copy, and a restore ends by redrawing
 * the seat from the copied values. Most of the motion itself is left to SeatEffects, with this
 * code choosing the parts, the speeds and when a loop ends.
 */
#include "foundation/records/TeenPattiGame.h"
#include "table/seats/PlayerController.h"

namespace {

// The condition for loops that end only when their routine is stopped.
bool Forever() {
    return true;
}

// Between a seat and its record, either way.
template <class From, class To>
void CopySharedFields(const From& from, To& to) {
    // Chips is left out because the two sides hold it as different types; each caller converts it.
    // A field added to both types must be added here too, or it is lost on the way.
    to.PhotonID = from.PhotonID;
    to.Name = from.Name;
    to.Hammers = from.Hammers;
    to.IsLocalPlayer = from.IsLocalPlayer;
    to.GlobalPosition = from.GlobalPosition;
    to.LocalPosition = from.LocalPosition;
    to.IsDealer = from.IsDealer;
    to.ChaalType = from.ChaalType;
    to.PlayerType = from.PlayerType;
    to.Cards = from.Cards;
    to.PreviousChaal = from.PreviousChaal;
    to.IsBot = from.IsBot;
    to.PlayerData = from.PlayerData;
}

void SetRipple(Graphic& ripple, double scale, double alpha) {
    ripple.SetLocalScale(scale);
    ripple.SetAlpha(std::max(alpha, 0.0));
}

}  // namespace

PlayerControllerRecord PlayerController::SerlializePlayer() const {
    PlayerControllerRecord record;
    CopySharedFields(*this, record);
    record.Chips = Chips.ToString();
    return record;
}

// RestoreView comes last because it draws from the fields that the lines before it fill in.
void PlayerController::DeSerializePlayer(const PlayerControllerRecord& Record) {
    Chips = Decimal::Parse(Record.Chips);
    CopySharedFields(Record, *this);
    RestoreView();
}

void PlayerController::RestoreView() {
    Log::Debug("Actual Score!!!!!!!!= " + Chips.ToString());
    ShowChips();
    PlayerName->SetText(Name);
    // These tests only switch views on. A packed seat gets both its mark and the dimming, a guest
    // the dimming alone.
    if (ChaalType == TeenPattiGame::SEEN) ShowCardsSeenObject();
    if (PlayerType == TeenPattiGame::PACK) ShowPackObject();
    if (PlayerType == TeenPattiGame::PACK || PlayerType == TeenPattiGame::GUEST) Dim();
    LoadPicture();
}

// At a pace of 1.6 a card needs 1 / 1.6 = 0.625 seconds, so three cards dealt in turn take about
// two seconds.
Routine PlayerController::Move() {
    constexpr double kPace = 1.6;
    constexpr double kTurnRate = 30;
    Log::Debug("PlayerControllerMovePhotonID " + QString::number(PhotonID));
    ShowCardsPanel();
    const std::vector<Ref<SceneObject>> cards{Card1, Card2, Card3};
    co_await SeatEffects::DealTurning(cards, CardSource->Position(), kPace, kTurnRate);
}

// Runs until its routine is stopped, so Sway's final step back to the starting place is not
// reached.
Routine PlayerController::NamePlateMove() {
    return SeatEffects::Sway(NamePlateImage, Forever);
}

Routine PlayerController::DaigonalRotateAnimation() {
    return SeatEffects::Swing(BackgroundImage, Forever);
}

Routine PlayerController::playerHighlightAnimation(Ref<Graphic> first, Ref<Graphic> second, Ref<Graphic> third) {
    constexpr double kSeconds = 3;
    constexpr double kStepSeconds = 0.02;
    constexpr double kHeadStartScale = 0.2;
    constexpr double kHeadStartFade = 0.3;
    constexpr double kGrowth = 0.03;
    constexpr double kFade = 0.05;
    constexpr double kWidest = 1.6;

    const std::array ripples{first, second, third};
    for (int index = 0; const auto& ripple : ripples) {
        // Staggers the ripples: the second starts 0.2 wider at alpha 0.7, the third 0.4 wider at
        // alpha 0.4.
        SetRipple(*ripple, ripple->LocalScale().x() + index * kHeadStartScale, 1 - index * kHeadStartFade);
        ++index;
    }
    for (const double end = Time().Now() + kSeconds; !Time().Reached(end);) {
        for (const auto& ripple : ripples) {
            const double scale = ripple->LocalScale().x() + kGrowth;
            // A ripple that reaches the widest scale starts again at full strength. From scale 1
            // that takes about 20 steps of 0.03, in which 20 steps of 0.05 also use up the alpha.
            scale >= kWidest ? SetRipple(*ripple, 1, 1) : SetRipple(*ripple, scale, ripple->Color().alphaF() - kFade);
        }
        co_await Seconds(kStepSeconds);
    }
}
