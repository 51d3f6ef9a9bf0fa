/*
 * Puts an occupant into a seat and clears the seat again. SetData fills it from a profile,
 * RestorePlayer from the server's record of a running hand, and both end by loading the profile
 * picture. OnStart must have recorded the scene's own picture and background angle before the two
 * reset methods can bring them back. Hide returns the views to their idle look for the next
 * occupant.
 */
#include "table/seats/PlayerController.h"

#include "foundation/CommonUtils.h"
#include "foundation/log/VLog.h"
#include "foundation/records/TeenPattiGame.h"
#include "table/seats/DisabledState.h"
#include "table/widgets/StarImageScript.h"

REGISTER_COMPONENT(PlayerController)

namespace {

const QString kPlaceholderName = "Corwen Ashby";

Decimal ChipsAtTable(const Decimal& score, const Decimal& leftInBank) {
    return (score - leftInBank).Truncate();
}

std::int64_t ReadHammers(const QString& text) {
    bool isNumber = false;
    const std::int64_t hammers = text.toLongLong(&isNumber);
    // toLongLong returns 0 on failure, so without this check empty text or "12.5" would pass for a
    // player with no hammers.
    if (!isNumber) throw std::invalid_argument("Not a number of hammers: " + text.toStdString());
    return hammers;
}

}  // namespace

void PlayerController::OnCreate() {
    // Every seat writes this as it is created, so it ends up pointing to the one created last.
    Instance = this;
    HideStarAnim();
    WinnerSparkleImage->GetComponent<StarImageScript>()->SetAnimEndDelegate([this] { HideStarAnim(); });
}

void PlayerController::OnStart() {
    // Has to be read before LoadPicture puts a profile picture in its place, since
    // ResetPlayerImage goes back to it.
    DefaultPlayerSprite = PlayerImage->GetPicture();
    ShowAnimation->SetShowCardsDelegate([this] { OnCardsTurned(); });
    ShowAnimation->SetShowCardsJokerDelegate([this] { OnJokerCardsTurned(); });
    BackgroundImageTransform = BackgroundImage->Angle();
}

void PlayerController::Hide() {
    // Drops a pending look of the player's own, which would otherwise make the next turn of the
    // cards show the dealt hand instead of the final one.
    CardShowRunning = false;
    HideChaalAmountView();
    HideShowView();
    SetActive(false);
    SetDealer(false);
    HideState();
    HideHammer();
    HideWaveView();
    HideWinnerWheal();
    ResetPlayerImage();
    ResetCardAnimator();
    HideWhiteWinnerImage();
    HideDropChips();

    // Somebody may take this seat before the hand is over, and must not inherit these.
    HideCardsPanel();
    HideWinnerTextImage();
    HideStarAnim();
    invitedText->SetActive(false);
}

void PlayerController::SetData(const PlayerDataModel& profile, const QString& UserName) {
    PlayerData = profile;
    if (PlayerData->Difference.isEmpty()) PlayerData->Difference = "0";
    // Chips and Hammers are written directly here, not through the virtual setters, so the saving
    // that MyPlayerController adds to those does not run.
    Chips = ChipsAtTable(Decimal::Parse(PlayerData->Score), Decimal::Parse(PlayerData->Difference));
    Name = PlayerData->UserName;

    Log::Debug("PlayerData.UserName Ovverride" + Name);
    PlayerName->SetText(Name.contains(kPlaceholderName) && !UserName.isEmpty() ? UserName : Name);
    ShowChips();
    // By now the name and chips are already on show, so a throw here leaves them changed and the
    // picture not loaded.
    Hammers = ReadHammers(PlayerData->Hammer);
    LoadPicture();
}

void PlayerController::RestorePlayer(const UserData& User) {
    PhotonID = User.ActorNr;
    GlobalPosition = User.Position;
    // An empty list in the record does not wipe cards the seat already holds. Both lists must be
    // in place before RestoreHand, which may turn the cards face up from them.
    if (!User.Cards.empty()) Cards = User.Cards;
    if (!User.FinalCards.empty()) FinalCards = User.FinalCards;
    SetDealer(User.ActorDetail.PlayerType == PhotonUserData::kDealer);
    // Goes through the virtual setter, as SetHammers does below, so on the player's own seat the
    // values are saved as well.
    SetScore(ChipsAtTable(User.Score, User.Difference));
    SetHammers(ReadHammers(User.Hammer));
    RestoreHand(User.ActorDetail);
    LoadPicture();
}

// The cards are shown one by one as they are dealt, so an interrupted deal may have left any of them on or off.
void PlayerController::RestoreHand(const ActorDetail& actor) {
    if (actor.PlayerState == PhotonUserData::kActive) {
        ShowCardsPanel();
        ShowCards();
        ShowState();
        if (actor.IsCardSeen) ChaalType = TeenPattiGame::SEEN;
        // On the own seat, seen cards lie face up without the button, and unseen ones keep the
        // button. Another seat gets just the mark that its cards were seen, not their faces.
        if (IsOwnSeat()) ToggleShowCardsButton(!actor.IsCardSeen);
        if (actor.IsCardSeen) IsOwnSeat() ? ShowCardsValues() : ShowCardsSeenObject();
    } else if (actor.PlayerState == PhotonUserData::kPack) {
        ShowCardsPanel();
        ShowCards();
        ShowState();
        ShowPackObject();
        Dim();
    } else if (actor.PlayerState == PhotonUserData::kInActive) {
        ShowCardsPanel();
        HideCards();
        Dim();
    }
}

void PlayerController::SetName(const QString& name) {
    Name = name;
    PlayerName->SetText(name);
}

void PlayerController::SetScore(const Decimal& Score) {
    Chips = Score;
    ShowChips();
}

void PlayerController::ShowPlayerScore() {
    Log::Debug("ShowScore");
    PlayerScore->SetActive(true);
}

// Chips stay on show at every kind of table.
void PlayerController::HidePlayerScore() {
    Log::Debug("HideScore");
}

void PlayerController::SetDealer(bool isDealer) {
    IsDealer = isDealer;
    DealerImage->SetActive(isDealer);
}

// The button and both marks are switched off one by one, so that a later ShowState, which
// activates StateObject alone, does not bring an old one back.
void PlayerController::HideState() {
    StateObject->SetActive(false);
    HideSeeCardsButton();
    ToggleCardSeenObject(false);
    HidePackObject();
}

void PlayerController::ResetPlayerImage() {
    // Before OnStart there is no default picture, and the current one is left alone.
    if (DefaultPlayerSprite) PlayerImage->SetPicture(DefaultPlayerSprite);
}

void PlayerController::ResetBackgroundImage() {
    VLog::d("BackgroundImageTransform", QString::number(BackgroundImageTransform));
    VLog::d("BackgroundImage", QString::number(BackgroundImage->Angle()));
    BackgroundImage->SetAngle(BackgroundImageTransform);
}

void PlayerController::ShowChips() {
    // A negative balance is shown as 0, while Chips keeps the real value: a score of 100 with a
    // difference of 350 leaves Chips at -250.
    PlayerScore->SetText(CommonUtils::getCoinsInWord(std::max<Decimal>(Chips, 0)));
}

void PlayerController::Dim() {
    GetComponent<DisabledState>()->DeActiveState();
}

void PlayerController::LoadPicture() {
    // The address comes from the profile given to SetData. A seat restored without one keeps its
    // present picture.
    if (PlayerData) StartRoutine(CommonUtils::SetImageFromURL(this, PlayerData->ProfilePicUrl, PlayerImage));
}
