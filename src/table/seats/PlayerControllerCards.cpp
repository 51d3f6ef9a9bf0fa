#include "foundation/log/VLog.h"
#include "foundation/records/TeenPattiGame.h"
#include "platform/engine/LogInk.h"
#include "table/seats/PlayerController.h"
#include "table/widgets/AnimSpeed.h"
#include "table/widgets/Flight.h"

namespace {

constexpr char kCardBack[] = "playcard";
constexpr QColor kFlashGrey{100, 100, 100};
constexpr double kWildFlashSeconds = 0.5;

QString PictureOf(const Card& card) {
    return "cards/" + card.Name();
}

// Reads three cards unchecked, as PrintHand and SetFaces do; callers test HasCards or
// HasFinalCards first.
void LogHand(const QString& heading, const std::vector<Card>& cards) {
    VLog::d(heading, "Card1", PictureOf(cards[0]), "Card2", PictureOf(cards[1]), "Card3", PictureOf(cards[2]));
}

void PrintHand(const QString& heading, const std::vector<Card>& cards) {
    Log::Debug(Log::Ink::Red, QString("%1 Card1=%2 Card2=%3 Card3=%4")
                                  .arg(heading, PictureOf(cards[0]), PictureOf(cards[1]), PictureOf(cards[2])));
}

}  // namespace

void PlayerController::SetFinalCards(std::vector<Card> finalCards) {
    FinalCards = std::move(finalCards);
    // The running flash marks the differences from the previous final cards, so it must not
    // outlive them.
    Card1Sequence.Kill();
}

void PlayerController::ShowCards() {
    for (const auto& face : Faces()) face->SetActive(true);
}

void PlayerController::HideCards() {
    for (const auto& face : Faces()) face->SetActive(false);
}

void PlayerController::ResetCardImages() {
    for (const auto& face : Faces()) face->SetPicture(kCardBack);
    ResetCardPositions();
}

void PlayerController::ResetCardPositions() {
    // Card1Position answers for all three cards and is read once, up front. The first settle fills
    // it in, so a test made inside the lambda would send the second and third cards to places not
    // yet recorded.
    const bool recorded = !Card1Position.isNull();
    const auto settle = [recorded](Sprite& face, Vec2& position, Vec2& scale) {
        if (recorded) {
            face.SetLocalPosition(position);
            face.SetLocalScale(scale);
        } else {
            position = face.LocalPosition();
            scale = face.LocalScale();
        }
    };
    settle(*Card1, Card1Position, Card1Scale);
    settle(*Card2, Card2Position, Card2Scale);
    settle(*Card3, Card3Position, Card3Scale);
    Card1Sequence.Kill();
    StopWinnerFlash();
}

void PlayerController::ResetCardAnimator() {
    CardAnimator->Stop();
    CardAnimator->SetEnabled(false);
}

Routine PlayerController::MoveCard(int index) {
    // Faces holds three cards, so another index would read past its end.
    if (index < 0 || index >= kHandSize) co_return;
    const Ref<Sprite> card = Faces()[index];
    // Both places are read before the card jumps to the deck. The card must therefore lie in its
    // place when the deal starts; ResetCardPositions puts it back there after a deal that was cut
    // short.
    const Vec2 placeInHand = card->LocalPosition();
    const Vec2 destination = card->Position();
    card->SetActive(true);
    card->SetPosition(CardSource->Position());
    co_await Flight::Approach(card, destination, AnimSpeed::CARD_MOVE_SPEED);
    // Not the destination: a clip may have moved the hand meanwhile.
    card->SetLocalPosition(placeInHand);
}

void PlayerController::SeeCard() {
    Log::Debug("SEECARDSOTHERS????????");
    // The qualified name bypasses virtual dispatch, so an override of SeeCardJoker in a derived
    // seat does not run from here.
    PlayerController::SeeCardJoker();
}

void PlayerController::SeeCardJoker() {
    ShowCardsSeenObject();
    ChaalType = TeenPattiGame::SEEN;
    StartSeenCardAnimation();
}

void PlayerController::StartSeeCardAnimation() {
    PlayCardClip("See State");
}

void PlayerController::StartSeeCardJokerAnimation() {
    PlayCardClip("See State Joker");
}

void PlayerController::StartSeenCardAnimation() {
    PlayCardClip("Seen State");
}

void PlayerController::StartPackCardAnimation() {
    PlayCardClip("Pack State");
    Card1Sequence.Kill();
}

void PlayerController::PlayCardClip(const QString& name) {
    // ResetCardAnimator leaves the animator disabled, so it is enabled before each clip.
    CardAnimator->SetEnabled(true);
    CardAnimator->Play(name);
}

void PlayerController::HideSeeCardsobject() {
    ToggleCardSeenObject(false);
    Card1Sequence.Kill();
}

void PlayerController::ShowCardsValues() {
    RevealDealtCards("ShowCardWithNumber");
}

void PlayerController::RevealDealtCards(const QString& logHeading) {
    // With fewer than three cards nothing changes, and the backs stay up.
    if (!HasCards()) return;
    LogHand(logHeading, Cards);
    SetFaces(Cards);
    finalCardsSet();
}

void PlayerController::OnCardsTurned() {
    Log::Debug("SetShowCardsDelegate");
    // The exchange uses up the flag even if there turn out to be no cards, so it covers one turn.
    // On the own seat with final cards present, a turn with the flag set shows Cards, and the next
    // one shows FinalCards. On other seats the short circuit leaves the flag untouched.
    const bool ownLook = IsOwnSeat() && std::exchange(CardShowRunning, false);
    if (!HasCards()) return;
    const bool showsFinal = HasFinalCards() && !ownLook;
    if (showsFinal && finalCardsObject) finalCardsObject->SetActive(false);
    const std::vector<Card>& shown = showsFinal ? FinalCards : Cards;
    LogHand("ShowCardWithNumber2", shown);
    SetFaces(shown);
}

void PlayerController::OnJokerCardsTurned() {
    if (!HasCards()) return;
    // The dealt faces go on first; finalCardsSet then marks the wild ones among them and shows
    // what they count as.
    SetFaces(Cards);
    PrintHand("ShowCardWithNumberOrginal ", Cards);
    finalCardsSet();
}

void PlayerController::SetFaces(const std::vector<Card>& cards) {
    for (int index = 0; index < kHandSize; ++index) Faces()[index]->SetPicture(PictureOf(cards[index]));
}

void PlayerController::finalCardsSet() {
    if (!HasFinalCards()) return;
    PrintHand("ShowCardWithNumberFinal ", FinalCards);
    // Once its handle is replaced, nothing could stop an earlier flash.
    Card1Sequence.Kill();

    const std::array standIns{finalCard1, finalCard2, finalCard3};
    std::vector<Ref<Sprite>> wild;
    for (int index = 0; index < kHandSize; ++index) {
        const bool replaced = Cards[index] != FinalCards[index];
        if (replaced) wild.push_back(Faces()[index]);
        if (!finalCardsObject) continue;
        standIns[index]->SetPicture(PictureOf(FinalCards[index]));
        standIns[index]->SetActive(replaced);
    }
    if (finalCardsObject) finalCardsObject->SetActive(!wild.empty());

    Card1Sequence = Flash(wild, kWildFlashSeconds).OnKill(this, [this] {
        // A kill can catch a card halfway to grey, so all three are set back to white.
        for (const auto& face : Faces()) face->SetColor(Qt::white);
        if (finalCardsObject) finalCardsObject->SetActive(false);
    });
}

Tween PlayerController::Flash(const std::vector<Ref<Sprite>>& faces, double halfPeriod) {
    if (faces.empty()) return {};
    const Tween flash = Tween::Sequence();
    for (const auto& face : faces) {
        // Steps appended to a sequence run one after another, so the cards flash in turn, not
        // together. At 0.5 seconds per half, two wild cards make a loop of 2 seconds.
        flash.Append(Tween::Color(face, kFlashGrey, halfPeriod)).Append(Tween::Color(face, Qt::white, halfPeriod));
    }
    return flash.SetLoops(Tween::kForever);
}
