#pragma once

#include "foundation/records/Card.h"
#include "foundation/records/GuestGameRecord.h"
#include "foundation/records/PlayerDataModel.h"
#include "platform/engine/ClipAnimator.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/seats/PlayerControllerRecord.h"
#include "table/seats/SeatEffects.h"
#include "table/widgets/ChaalAmountView.h"
#include "table/widgets/ShowCardNoAnimation.h"
#include "table/widgets/WinnerWheal.h"

// One seat of the table: its occupant, stakes, turn timer, cards and winner effects. It decides nothing: the game's
// states write its fields, call its operations and run its routines on themselves.
class PlayerController : public SceneComponent {
    Q_OBJECT

public:
    // Posted when the turn timer runs out.
    static inline const QString WAVE_ANIM_END = QStringLiteral("PlayerController.WaveAnimEnd");
    static inline Ref<PlayerController> Instance;

    int PhotonID = -1;
    QString Name;
    Decimal Chips;
    std::int64_t Hammers = 0;
    bool IsLocalPlayer = false;
    int GlobalPosition = -1;
    int LocalPosition = -1;
    bool IsDealer = false;
    int ChaalType = 0;             // TeenPattiGame::BLIND or SEEN
    int PlayerType = 0;            // TeenPattiGame::ACTIVE, PACK or GUEST
    std::vector<Card> Cards;       // as dealt; empty for none
    std::vector<Card> FinalCards;  // with the wild cards replaced; empty for none
    Decimal PreviousChaal = -1;
    bool IsBot = false;
    bool InBackground = false;
    std::optional<PlayerDataModel> PlayerData;
    // The coming turn of the cards is the player's own look, not a show.
    bool CardShowRunning = false;

    // The occupant: PlayerController.cpp
    SCENE_REF(Label, PlayerName)
    SCENE_REF(Label, PlayerScore)
    SCENE_REF(Sprite, PlayerImage)
    SCENE_REF(Sprite, DealerImage)
    SCENE_REF(Label, invitedText)
    SCENE_REF(SceneObject, StateObject)
    SCENE_REF(SceneObject, HammerObject)
    SCENE_REF(SceneObject, RingSource)
    SCENE_REF(SceneObject, BackgroundImage)
    SCENE_REF(SceneObject, NamePlateImage)
    Picture DefaultPlayerSprite;
    double BackgroundImageTransform = 0;

    void Show() { SetActive(true); }
    void Hide();
    // UserName stands in for a profile's placeholder name. Throws at the first field that is no number.
    void SetData(const PlayerDataModel& profile, const QString& UserName = {});
    // From the server's record of a running hand.
    void RestorePlayer(const UserData& User);
    void SetName(const QString& name);
    virtual void SetScore(const Decimal& Score);
    Decimal GetScore() const { return Chips; }
    virtual void SetHammers(std::int64_t hammers) { Hammers = hammers; }
    std::int64_t GetHammers() const { return Hammers; }
    void ShowPlayerScore();
    void HidePlayerScore();
    void SetDealer(bool isDealer);
    void ShowState() { StateObject->SetActive(true); }
    void HideState();
    void ShowHammer() { HammerObject->SetActive(true); }
    void HideHammer() { HammerObject->SetActive(false); }
    void ResetPlayerImage();
    void ResetBackgroundImage();

    // Stakes and the turn: PlayerControllerTurn.cpp
    SCENE_REF(ChaalAmountView, ChaalAmountView)
    SCENE_REF(QQmlComponent, ChaalViewTemplate)
    SCENE_REF(SceneObject, ChaalViewIntialPosition)
    SCENE_REF(SceneObject, ChaalViewDest)
    SCENE_REF(SceneObject, ShowView)
    SCENE_REF(Sprite, WaveView)
    SCENE_VALUE(QColor, Green)
    SCENE_VALUE(QColor, Red)
    // The latest stake to have left this seat, and its amount.
    Ref<SceneObject> ChaalView;
    Ref<Label> ChaalViewValue;

    void ShowChaalAmountView(const Decimal& Value, int Type) { ChaalAmountView->Show(Value, Type); }
    void HideChaalAmountView() { ChaalAmountView->Hide(); }
    // Flies a stake to the pot, where it stays as a child of the scene's "CoinPanel".
    Routine MoveChaalView(Decimal value);
    void ShowChaalView();
    void HideChaalView();
    Routine ShowViewAnim(Ref<SceneObject> DestShowView);
    void ShowShowView() { ShowView->SetActive(true); }
    void HideShowView() { ShowView->SetActive(false); }
    void ShowWaveView() { WaveView->SetActive(true); }
    void HideWaveView() { WaveView->SetActive(false); }
    // The turn timer, of which so many seconds are already used.
    Routine RunWaveAnim(float ElapsedTimeValue);
    virtual void Vibrate() {}
    virtual void TimeRunningOut() {}

    // The cards: PlayerControllerCards.cpp
    SCENE_REF(SceneObject, CardsPanel)
    SCENE_REF(Sprite, Card1)
    SCENE_REF(Sprite, Card2)
    SCENE_REF(Sprite, Card3)
    SCENE_REF(SceneObject, CardSource)
    SCENE_REF_OPTIONAL(SceneObject, finalCardsObject)
    SCENE_REF_OPTIONAL(Sprite, finalCard1)
    SCENE_REF_OPTIONAL(Sprite, finalCard2)
    SCENE_REF_OPTIONAL(Sprite, finalCard3)
    SCENE_REF(ClipAnimator, CardAnimator)
    SCENE_REF(ShowCardNoAnimation, ShowAnimation)
    SCENE_REF(Button, SeeCardButton)
    SCENE_REF(SceneObject, CardSeenObject)
    SCENE_REF(SceneObject, CardPackObject)
    Vec2 Card1Position, Card2Position, Card3Position;
    Vec2 Card1Scale, Card2Scale, Card3Scale;
    // The flash of the cards that a wild card stands in for.
    Tween Card1Sequence;

    virtual void SetCards(std::vector<Card> cards) { Cards = std::move(cards); }
    virtual void SetFinalCards(std::vector<Card> finalCards);
    void ShowCardsPanel() { CardsPanel->SetActive(true); }
    void HideCardsPanel() { CardsPanel->SetActive(false); }
    void ShowCard1() { Card1->SetActive(true); }
    void ShowCard2() { Card2->SetActive(true); }
    void ShowCard3() { Card3->SetActive(true); }
    void HideCards();
    void HideIndivisualCards() { HideCards(); }
    void ResetCardImages();
    // The first call records the cards' places; later ones put them back there.
    void ResetCardPositions();
    void ResetCardAnimator();
    // Deals card 0, 1 or 2 from the deck.
    Routine MoveCard(int index);

    // The occupant has looked at the cards.
    virtual void SeeCard();
    virtual void SeeCardJoker();
    void StartSeeCardAnimation();
    void StartSeeCardJokerAnimation();
    void StartSeenCardAnimation();
    void StartPackCardAnimation();
    // Face up at once, without a turn.
    void ShowCardsValues();
    void finalCardsSet();

    void ShowSeeCardsButton() { ToggleShowCardsButton(true); }
    void HideSeeCardsButton() { ToggleShowCardsButton(false); }
    void ShowCardsSeenObject() { ToggleCardSeenObject(true); }
    void HideSeeCardsobject();
    void ShowPackObject() { ToggleCardPackObject(true); }
    void HidePackObject() { ToggleCardPackObject(false); }
    void ToggleShowCardsButton(bool show) { SeeCardButton->SetActive(show); }
    void ToggleCardSeenObject(bool show) { CardSeenObject->SetActive(show); }
    void ToggleCardPackObject(bool show) { CardPackObject->SetActive(show); }

    // A win: PlayerControllerWinner.cpp
    SCENE_REF(SceneObject, TextW)
    SCENE_REF(SceneObject, TextI)
    SCENE_REF(SceneObject, TextN1)
    SCENE_REF(SceneObject, TextN2)
    SCENE_REF(SceneObject, TextE)
    SCENE_REF(SceneObject, TextR)
    SCENE_REF(SceneObject, WinnerSparkleImage)
    SCENE_REF(Sprite, WinnerWhiteStarImage)
    SCENE_VALUE(QStringList, StarSprites)
    SCENE_REF(Sprite, DropChips)
    SCENE_VALUE(QStringList, DropChipsSprite)
    SCENE_REF(WinnerWheal, WinnerWheal)
    SCENE_REF(SceneObject, AnimPotDest)
    std::vector<Ref<Sprite>> HighCardShows;

    void PlayStarAnim();
    void HideStarAnim();
    void ShowWinnerWheal() { WinnerWheal->Show(); }
    void HideWinnerWheal() { WinnerWheal->Hide(); }
    void PlayWinnerTextAnim();
    Routine ScaleWinner(double WTime, Ref<SceneObject> gobj);
    void ShowWinnerTextImage();
    void HideWinnerTextImage();
    // Flashes the cards of the winning hand that were wild.
    void HighCards();
    Routine PlayWhiteWinnerAnim();
    void ShowWhiteWinnerImage() { WinnerWhiteStarImage->SetActive(true); }
    void HideWhiteWinnerImage() { WinnerWhiteStarImage->SetActive(false); }
    Routine PlayDropChips();
    void ShowDropChips() { DropChips->SetActive(true); }
    void HideDropChips() { DropChips->SetActive(false); }

    // What the table has no use for at present: PlayerControllerSpare.cpp
    PlayerControllerRecord SerlializePlayer() const;
    void DeSerializePlayer(const PlayerControllerRecord& Record);
    void RestoreView();
    Routine Move();
    Routine NamePlateMove();
    Routine DaigonalRotateAnimation();
    Routine playerHighlightAnimation(Ref<Graphic> first, Ref<Graphic> second, Ref<Graphic> third);
    void PlayAnimation() {}
    void StopAnimation() {}
    void ShowBlinkPanel() {}
    void HideBlinkPanel() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { StopWinnerFlash(); }

    virtual bool IsOwnSeat() const { return false; }
    // Turns the dealt cards face up, under that heading in the log, and marks the wild ones.
    void RevealDealtCards(const QString& logHeading);

private:
    static constexpr int kHandSize = 3;

    std::array<Ref<Sprite>, kHandSize> Faces() const { return {Card1, Card2, Card3}; }
    SeatEffects::Banner Letters() const { return {TextW, TextI, TextN1, TextN2, TextE, TextR}; }
    bool HasCards() const { return Cards.size() >= kHandSize; }
    bool HasFinalCards() const { return HasCards() && FinalCards.size() >= kHandSize; }

    void ShowChips();
    void Dim();
    void LoadPicture();
    void RestoreHand(const ActorDetail& actor);
    void PlayCardClip(const QString& name);
    void ShowCards();
    void SetFaces(const std::vector<Card>& cards);
    void OnCardsTurned();
    void OnJokerCardsTurned();
    static Tween Flash(const std::vector<Ref<Sprite>>& faces, double halfPeriod);
    Routine HighCardShowsAnimation();
    void StopWinnerFlash();

    std::optional<Vec2> showViewHome_;
    RoutineHandle winnerFlashTimer_;
    Tween winnerFlash_;
};
