/*
 * Declares the one component behind the table screen, which holds the scene's widgets, the
 * handlers of their buttons and the small state that those handlers share. Taps travel outwards as
 * posted notifications or room events, and the game's states answer by calling the show, hide,
 * enable and set methods here. Showing, enabling and ticking are separate switches on a button,
 * and the caller has to set each one that matters. The animations and delays are routines that go
 * on after the call which started them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "foundation/records/CardWinner.h"
#include "foundation/records/JsonUtils.h"
#include "lobby/buddies/FriendRows.h"
#include "platform/engine/SceneComponent.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "server/Screens.h"
#include "server/login/LoginOverlay.h"
#include "table/ITableGame.h"
#include "table/chat/ChatView.h"
#include "table/widgets/ImageCheck.h"
#include "table/widgets/PotPanel.h"

// A forward declaration is enough here, since the header only keeps references to sources; code
// that touches a source's members has to include the full type, as TableController.cpp does.
class AudioSource;

// The table screen. The game's states drive it, and its buttons post notifications or send requests; it decides
// nothing about the game. Each section below is implemented in the file that it names.
class TableController : public SceneComponent, public ITableScreen {
    Q_OBJECT

public:
    // OnStart assigns it, so code that runs before then, OnCreate included, does not find this
    // table here.
    static inline Ref<TableController> Instance;

    // ---- TableController.cpp: start, reset, the connection and the ways out ----

    static inline const QString kVariationPreference = "selectVariationName";

    // The scene has to bind these references before OnCreate, which already uses the invite
    // button, the action bar's buttons and the ring template without testing them for null.
    SCENE_REF(Label, versionText)
    SCENE_REF(LoginOverlay, Overlay)
    SCENE_REF(Button, ExitGame)
    SCENE_REF(Button, MuteButton)
    SCENE_REF(SceneObject, MuteButtonRedImage)
    SCENE_REF(SceneObject, ConnectionLost)
    SCENE_REF(SceneObject, LoaderConnectionLost)
    std::vector<CardWinner> WinnerList;
    // The value last written to the sources by MuteGamePlay. OnStart sets it to false without
    // touching any source, which is why OnDestroy has to unmute them.
    bool isGameMute = false;
    // The sources found at the last press of the mute button, and empty before the first press.
    // The list must outlast the press, because OnDestroy works from it.
    std::vector<Ref<AudioSource>> audio_source;

    // Between hands.
    void Reset();
    // Ends the whole program, whereas OnLeaveButton only returns to the menu.
    void OnGameExit();
    // Q_INVOKABLE lets the scene's QML call a method by its name. A rename or a changed parameter
    // has to be carried into the QML by hand, as the C++ compiler does not see those calls.
    Q_INVOKABLE void OnLeaveButton();
    // Only changes the scene. It does not leave the room, so a caller that is still in one must
    // leave first, as OnLeaveButton does.
    Q_INVOKABLE void LoadGameMenuScene();
    Q_INVOKABLE void ShowProgress();
    Q_INVOKABLE void HideProgress();
    // Call it only while a game is running, because the request goes through Game(), which is null
    // at other times.
    Q_INVOKABLE void GetPlayerGameHistory();
    // Flips the state at each call, so it cannot be used to force sound on or off without looking
    // at isGameMute first.
    void MuteGamePlay();
    // OnFrame calls this or HideConnectionLost in every frame, so the panel follows the network
    // alone: shown from elsewhere while the network is reachable, it is gone again at the next
    // frame.
    void ShowConnectionLost() { ConnectionLost->SetActive(true); }
    void HideConnectionLost() { ConnectionLost->SetActive(false); }

    // ---- TableControllerActionBar.cpp ----

    // Carries the stake, as a QString.
    static inline const QString CHAAL_BUTTON_CLICK = "TableController.ChaalButtonClick";
    // The action bar posts this one without a value; the stake belongs to the chaal notification
    // alone.
    static inline const QString PACK_BUTTON_CLICK = "TableController.PackButtonClick";
    static inline const QString SHOW_BUTTON_CLICK = "TableController.ShowButtonClick";
    // AnswerSideShow posts this name or the next one unchanged, so the name itself is the whole
    // answer.
    static inline const QString SIDE_SHOW_ACCEPT = "TableController.SideShowAccept";
    static inline const QString SIDE_SHOW_REJECT = "TableController.SideshowReject";
    static inline const QString SIDE_SHOW_TIME_UP = "TableController.SideShowTimeUp";
    static inline const QString HAMMER_CLICK = "TableController.HammerClick";

    SCENE_REF(SceneObject, FooterView)
    SCENE_REF(SceneObject, GameLimitView)
    SCENE_REF(Label, MaxBlindText)
    SCENE_REF(Label, MaxChaalText)
    SCENE_REF(Label, BootAmountText)
    SCENE_REF(Label, MaxPotText)
    SCENE_REF(Button, PackButton)
    SCENE_REF(Button, ChaalButton)
    SCENE_REF(Button, ShowButton)
    SCENE_REF(Button, HammerViewButton)
    SCENE_REF(Button, ChatButton)
    SCENE_REF(Button, SideAccept)
    SCENE_REF(Button, SideShowReject)
    SCENE_REF(Label, ChaalButtonText)
    SCENE_REF(Label, ShowButtonText)
    SCENE_REF(Label, HammerCountText)
    SCENE_REF(ImageCheck, ImageCheckChaal)
    SCENE_REF(ImageCheck, ImageCheckPack)
    SCENE_REF(ImageCheck, ImageCheckShow)
    SCENE_REF(Sprite, HukumCard)
    bool IsChaal = false;

    // Begins a hand's display from a bare footer: the chat, pack, chaal and show buttons and the
    // limits are all hidden. Show whatever the hand needs after this call, since anything shown
    // before it is hidden again.
    void ShowFooterview();
    void HideFooterView() { FooterView->SetActive(false); }
    // A MaxChaalLimit or MaxPot of -1 is shown as "No limit". The blind limit and the boot amount
    // have no such special value and are written out as amounts.
    void ShowGameLimitView(Decimal MaxBlindLimit, Decimal MaxChaalLimit, std::int64_t BootAmount, Decimal MaxPot);
    void HideGameLimitView() { GameLimitView->SetActive(false); }

    void SetChaalButtonText(const QString& text) { ChaalButtonText->SetText(text); }
    // Visibility and readiness are set apart: showing a button does not enable it, and a disabled
    // button can stay on screen. This holds for the show button and the hammer too.
    void ShowChaalButton() { ChaalButton->SetActive(true); }
    void HideChaalButton() { ChaalButton->SetActive(false); }
    void EnableChaalButton() { ChaalButton->SetInteractable(true); }
    void DisableChaalButton() { ChaalButton->SetInteractable(false); }
    void ShowPackButton() { PackButton->SetActive(true); }
    void HidePackButton() { PackButton->SetActive(false); }
    // The caption chosen here is also data: OnShowClick reads it back to tell a show from a side
    // show.
    void ShowShowButton(bool sideShow);
    void HideShowButton() { ShowButton->SetActive(false); }
    void EnableShowButton() { ShowButton->SetInteractable(true); }
    void DisableShowButton() { ShowButton->SetInteractable(false); }
    void ShowHammerView() { HammerViewButton->SetActive(true); }
    void HideHammerView() { HammerViewButton->SetActive(false); }
    void EnableHammer() { HammerViewButton->SetInteractable(true); }
    void DisableHammer() { HammerViewButton->SetInteractable(false); }
    void SetHammersValue(std::int64_t count) { HammerCountText->SetText(QString::number(count)); }
    void ShowChatButton() { ChatButton->SetActive(true); }
    void HideChatButton() { ChatButton->SetActive(false); }

    void ShowHukumCard() { HukumCard->SetActive(true); }
    void HideHukumCard() { HukumCard->SetActive(false); }
    // The number becomes part of the picture's name, so 12 asks for "cards/12". It is not checked
    // against a range, so the caller must pass a number that has a picture.
    void SetHukumCardImage(int CardNumber);

    // Outside the player's turn a button carries a box, and a tap books its move for the coming turn.
    void ResetCheckboxs();
    // Shows both boxes cleared, so a booking from an earlier turn is not carried into this one.
    void EnablePackChaalCheckbox();
    // Changes only the visibility of the boxes. Clearing a booking is left to ResetCheckboxs or to
    // the next offer of the box.
    void DisablePackChaalCheckbox();
    void EnableShowCheckbox();
    void DisableShowCheckbox() { ImageCheckShow->ToggleVisibility(false); }
    // A tap that books chaal clears a booked pack and the other way round, so taps never leave
    // both booked. The show box is independent and can be ticked beside either of them.
    bool IsAutoChaal() const { return ImageCheckChaal->IsChecked(); }
    bool IsAutoPack() const { return ImageCheckPack->IsChecked(); }
    bool IsAutoShow() const { return ImageCheckShow->IsChecked(); }

    // ---- TableControllerStake.cpp ----

    SCENE_REF(SceneObject, ChaalAmountView)
    SCENE_REF(Button, PlusAmountButton)
    SCENE_REF(Button, MinusAmountButton)
    SCENE_REF(Label, ChaalAmountText)
    // Faces of the theme.
    SCENE_VALUE(QString, PlusSprite)
    SCENE_VALUE(QString, MinusSprite)
    SCENE_VALUE(QString, PlusSpriteGrey)
    SCENE_VALUE(QString, MinusSpriteGrey)
    Decimal MaxChaalAmount;
    Decimal MinChaalAmount;
    // What a tap on chaal posts during the player's turn, converted to text at the moment of the
    // tap.
    Decimal CurrentChaalAmount;
    bool MinClickDisable = false;
    bool MaxClickDisable = true;

    // The maximum comes before the minimum. All three are Decimal, so swapped arguments would
    // compile without a warning.
    void ShowChaalAmountView(Decimal MaxChal, Decimal MinChaal, Decimal CurrentChaal);
    // As it stands, with both steps disabled.
    void ShowChaalAmountView();
    void HideChaalAmountView() { ChaalAmountView->SetActive(false); }
    Decimal GetCurrentChaal() const { return CurrentChaalAmount; }

    // ---- TableControllerPot.cpp ----

    SCENE_REF(Label, TableChips)
    SCENE_REF(PotPanel, PotPanel)
    // By pot number; 0 is the main pot.
    SCENE_REFS(SceneObject, SideChips)
    SCENE_REFS(Label, PotValue)
    SCENE_VALUE(QList<qreal>, EndValue)
    SCENE_REF(SceneObject, AnimPotPanel)
    SCENE_REF(SceneObject, ReturnChips)
    SCENE_REF(Label, RetrunChipsScore)
    Decimal TableChipsValue;
    // Read from ReturnChips once, in OnStart, so nothing may move the chips before that.
    Vec2 InitPosition;

    // What the dealer has taken into the pot so far.
    static Decimal DealersPot();
    Routine AnimateTextSet(Decimal AddValue, bool UpdateFromProperty);
    // Throws DecimalError for a text that is no number.
    void SetPotChipsValue(const QString& chips);
    void SidePotEvent(const std::vector<JsonUtils::SideChips>& pots);
    void PutSidePotsAway();
    void ReturnedChips(const JsonUtils::ReturnChips& returned);
    Routine AnimatePot(Vec2 Dest, int PotNumber, Decimal WinningAmount);
    void ShowAnimPot() { AnimPotPanel->SetActive(true); }
    void HideAnimPot() { AnimPotPanel->SetActive(false); }

    // ---- TableControllerMessages.cpp ----

    SCENE_REF(SceneObject, RequestMsgPanel)
    SCENE_REF(Label, RequestMsg)
    SCENE_REF(SceneObject, CoinsSuccesfullSend)
    SCENE_REF(Label, CoinsMsgSendText)
    SCENE_REF(Label, NextGameMessage)
    SCENE_REF(SceneObject, NextGameWaitMessageGuest)
    SCENE_REF(Label, GameType)
    SCENE_REF(SceneObject, WinningMesgPanel)
    SCENE_REF(Label, WinningText)
    SCENE_REF(SceneObject, DealerSelectionPanel)
    SCENE_REF(Label, DealerSelectionText)
    SCENE_REF(SceneObject, InfoPopup)
    SCENE_REF(Label, MsgText)
    SCENE_REF(Button, InfoPopupExit)

    void RequestMsgDisplay(const QString& msg);
    void GetCoinsOnRequest(const QString& msg);
    void ShowNextGameMessage() { NextGameMessage->SetActive(true); }
    void HideNextGameMessage() { NextGameMessage->SetActive(false); }
    // Changes the words only; ShowNextGameMessage puts them on screen.
    void SetWaitMessage(const QString& message) { NextGameMessage->SetText(message); }
    void ShowNextGameGuestMessage() { NextGameWaitMessageGuest->SetActive(true); }
    void HideNextGameGuestMessage() { NextGameWaitMessageGuest->SetActive(false); }
    void ShowGameMode();
    // Labels the tables for which ShowGameMode has no word.
    void NameFixedVariation();
    // The text is taken by value because a coroutine keeps copies of its parameters. A reference
    // could outlive the caller's string once the routine has suspended.
    Routine WinningMessage(QString msg);
    // Like ShowInfoPopup and SetFriendListData, this overrides a method of ITableScreen, so its
    // signature can change only together with that interface.
    void OnSelectVariationResponse(const QString& msg) override;
    void ShowInfoPopup(const QString& message) override;
    void CloseInfoPopup() { InfoPopup->SetActive(false); }

    // ---- TableControllerEffects.cpp: the side show and the hammer ----

    SCENE_REF(SceneObject, SideShowFromView)
    SCENE_REF(Sprite, SideShowFromProgress)
    SCENE_REF(SceneObject, SideShowToView)
    SCENE_REF(Sprite, SideShowToProgress)
    SCENE_REF(QQmlComponent, RingTemplate)
    std::array<Ref<SceneObject>, 3> Rings;

    // Each shows its view and fills its bar. The asker's posts SIDE_SHOW_ACCEPT when it runs out.
    Routine SideShowProgressFrom();
    Routine SideShowProgressTo();
    void ShowSideshowFrom() {}
    void ShowSideShowTo() {}
    void HideSideShowFrom() { SideShowFromView->SetActive(false); }
    void HideSideShowTo() { SideShowToView->SetActive(false); }

    // The three rings are made in OnCreate, so nothing that uses them may run earlier.
    void ShowRings();
    void HideRings();
    // A finite sweep runs ringsCount + 1 cycles.
    Routine DiagonalYelloTranslate(Ref<SceneObject> source, Ref<SceneObject> target, bool infinite, int ringsCount);
    Routine moveBorderDiagonal(Ref<SceneObject> ring, Ref<SceneObject> source, Ref<SceneObject> target, double alpha,
                               double angle);
    Routine AllRings(Ref<SceneObject> SourceRing, Ref<SceneObject> TargetRing, bool Infinite, int Count);
    Routine RingAnim(Ref<SceneObject> ring, Ref<SceneObject> SourceRing, Ref<SceneObject> TargetRing);
    Routine HammerAnim(Ref<SceneObject> SourceHammer, Ref<SceneObject> TargetHammer);

    // ---- TableControllerPlayers.cpp: profiles, buddies and invitations ----

    SCENE_REF(SceneObject, OtherProfilePanel)
    SCENE_REF(Label, UserName)
    SCENE_REF(Label, UserCoins)
    SCENE_REF(Sprite, PlayerImage)
    SCENE_REF(Button, FriendRequest)
    SCENE_REF(Button, SendCoins)
    SCENE_REF(SceneObject, BuddyRequestPanel)
    SCENE_REF(Label, BuddyId)
    SCENE_REF(Label, BuddyName)
    SCENE_REF(Sprite, BuddyImage)
    SCENE_REF(Button, Accept)
    SCENE_REF(Button, Reject)
    SCENE_REF(SceneObject, LeaderBoardImage)
    SCENE_REF(Button, ArrowClick)
    SCENE_REF(Button, ArrowClick2)
    SCENE_REFS(Button, DisableOnLeaderBoard)
    SCENE_REF(SceneObject, content)
    SCENE_REF(QQmlComponent, FriendRowTemplate)
    SCENE_REF(SceneObject, InvitePanel)
    SCENE_REF(Label, InviteNumberText)
    SCENE_REF(Button, InviteButton)
    QString FromUserID;
    QString ToUserID;
    QString SenderId;
    Ref<PlayerController> playerActiveForAddBuddy;
    FriendRows CloningObjects;

    Q_INVOKABLE void OnClickGetPlayerID(SceneObject* seat);
    void SetBuddyProfile(const JsonUtils::OtherPlayerProfile& profile);
    void SendRequest();
    void BuddyRequestResponse(const JsonUtils::BuddRequestResponse& request);
    void AcceptRequest();
    void RejectRequest();

    // Wired to ArrowClick, while ArrowClick2 runs the way back.
    void MoveLeaderBoard();
    void MoveLeaderBoardBack();
    void SetFriendListData(const std::vector<JsonUtils::PlayerFreinds>& friends) override;

    void ShowInvitePannel() { InvitePanel->SetActive(true); }
    void HideInvitePannel() { InvitePanel->SetActive(false); }
    // Shows the panel too: whoever waits alone at a private table needs the code most.
    void SetInviteCode(const QString& inviteNumber);
    void InviteForPrivateTable();

    // ---- TableControllerMoney.cpp: gifts, withdrawal and running out of chips ----

    SCENE_REF(SceneObject, RequestedChipsPopUp)
    SCENE_REF(InputField, RequestChipsText)
    SCENE_REF(SceneObject, WithdrawPopup)
    SCENE_REF(Button, Withdraw)
    SCENE_REF(Button, Cancel)
    SCENE_REF(Button, Ok)
    SCENE_REF(InputField, InputFieldAmount)
    SCENE_REF(SceneObject, AddMoreChipsPanel)
    SCENE_REF(InputField, AddAmount)
    SCENE_REF(Label, ErrorMesage)
    SCENE_REF(Button, SendAmountButton)
    SCENE_REF(SceneObject, RestrictPlayerPanel)
    SCENE_REF(Label, RestrictPlayerText)
    SCENE_REF(Button, OnRestrictClick)
    QString Chips;
    QString WithdrawAmount;
    QString Score_Availaible;

    Q_INVOKABLE void OnButtonRequestChips();
    void WithdrawProcess();
    // Hides the popup and nothing more; a typed amount is not cleared here.
    void CancelWithdrawPopup() { WithdrawPopup->SetActive(false); }
    // Reached in two ways, as the click handler of the Ok button and by name from QML, so both
    // have to be kept in mind when it changes.
    Q_INVOKABLE void CloseWithdrawPopup();
    void OnZeroAmountResponse(const QString& score_availaible);
    Q_INVOKABLE void OnAddMoreChipsClick();
    void RestrictPlayerMsg(const QString& msg);
    Q_INVOKABLE void OnRestricButtonClick();
    void HideOutOfChipsPanels();

    // ---- TableControllerVariation.cpp: the dealer's choice ----

    SCENE_REF(SceneObject, SelectVariationPanel)
    SCENE_REF(Button, SelectJoker)
    SCENE_REF(Button, SelectAK47)
    SCENE_REF(Button, SelectMuflis)
    SCENE_REF(Button, SelectLowerJoker)
    SCENE_REF(Button, SelectUpperJoker)
    SCENE_REF(Label, timer)
    SCENE_REF(SceneObject, VariationTypeImage)
    SCENE_REF(Label, VariationText)
    SCENE_REF(Label, VariationTextAnim)
    int time = 0;
    // Set to false in OnStart, so a choice made at an earlier table does not carry over.
    bool IsAK47 = false;

    void EnableSelectVariationPanel();
    // This and the four choosers below it are click handlers that OnStart connects, which is why
    // they take no arguments.
    void jokerSelected();
    void MuflisSelected();
    void AK47Selected();
    void LowerJokerSelected();
    void UpperJokerSelected();
    void VariationButtonDisabled();
    void VariationButtonEnabled();
    // OnFrame calls this in every frame with the saved choice, mostly with the same text as
    // before, so it has to stay cheap and harmless to repeat.
    void VaraitionTablePlaying(const QString& msg);

    // ---- TableControllerChat.cpp ----

    // By local seat.
    SCENE_REF(ChatView, ChatView0)
    SCENE_REF(ChatView, ChatView1)
    SCENE_REF(ChatView, ChatView2)
    SCENE_REF(ChatView, ChatView3)
    SCENE_REF(ChatView, ChatView4)
    SCENE_REF(ChatView, ChatView5)
    SCENE_REF(ChatView, ChatView6)
    SCENE_REF(SceneObject, Chat_Panel)
    SCENE_REF(InputField, Chat_Text)
    SCENE_REF(Button, SendButton)
    SCENE_REF(ScrollView, ChatScrollReact)
    SCENE_REF(SceneObject, ChatContent)
    SCENE_REF(SceneObject, ChatMessage)
    std::vector<Ref<SceneObject>> ChatMessagesList;

    // Local positions run from 0 to 6. A message for any other position is dropped without an
    // error.
    void ShowMessage(int localPosition, const QString& message);
    void HideChatViews();
    // Copies the label's text into the input field, replacing what was typed. Nothing is sent
    // until the send button is pressed.
    Q_INVOKABLE void ChatButtonClick(Label* msg);
    Q_INVOKABLE void OnClickSendButton();
    // Expects the player's own lines as well as those of others, since an own line is shown and
    // the input field cleared only here.
    void OnChatMessageResponse(const JsonUtils::ChatModel& line);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // Null outside a running game.
    Ref<ITableGame> Game() const { return GetComponent<ITableGame>(); }

    // Must run once for each table: every call adds the handlers again, and after a second call
    // one tap would act twice.
    void WireActionBar();
    void OnChaalClick();
    void OnPackClick();
    void OnShowClick();
    void AnswerSideShow(const QString& answer);

    void RaiseStake();
    void HalveStake();
    void SetStake(Decimal stake);
    Decimal RaiseBound() const;
    void SetStepsDisabled(bool minus, bool plus);

    void SetPot(Decimal amount);
    void ResetPot();
    // ShowFooterview calls this for each hand it displays, also without a Reset in between, so it
    // has to be repeatable.
    void RestoreMainPot();
    Routine HideReturnedChipsLater();

    // The references and the text are copied into the routine, so they stay valid through its
    // pauses after the caller has returned.
    Routine Toast(Ref<SceneObject> panel, Ref<Label> label, QString text, double seconds);
    Routine FillSideShowBar(Ref<SceneObject> view, Ref<Sprite> bar);
    Routine ThrowHammer(Ref<SceneObject> hammer, Ref<SceneObject> target);

    void AnswerBuddyRequest(std::uint8_t answer);
    void SlideFriends(bool open);

    std::optional<Decimal> ReadAmount(const QString& text);

    std::array<Button*, 5> VariationButtons() const;
    // The leading :: is needed because the label member GameType hides the type of that name
    // inside this class.
    void ChooseVariation(Button& button, ::GameType variation);
    Routine CountDownVariation();

    // Built on each call from ChatView0 to ChatView6 in that order, so the index is the local
    // seat. The pointers are borrowed from the scene and are meant for use at once.
    std::array<ChatView*, 7> SeatBubbles() const;
    Routine ShrinkChatBubbleLater();
    Routine ScrollChatLater();

    Tween winningPop_;
    Tween announcementPop_;
    Tween returnFlight_;
    Tween friendsSlide_;
    RoutineHandle variationCountdown_;
};
