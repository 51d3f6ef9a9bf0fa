/*
 * Gathers the whole lobby in one scene component, so that its parts can share the player's state.
 * Control enters through the engine's hooks, through overrides called by way of the base classes,
 * and through private and public handlers that OnEnable binds to notifications. Work that takes
 * time is done in Routines, some of them kept in the handles at the end of the class.
 */
#pragma once

#include "account/social/FBController.h"
#include "foundation/records/GameType.h"
#include "foundation/records/JsonUtils.h"
#include "lobby/LobbyNotifications.h"
#include "lobby/WinLossView.h"
#include "lobby/buddies/FriendRows.h"
#include "lobby/popups/ChoosePopScript.h"
#include "lobby/popups/ReconnectPopup.h"
#include "lobby/rewards/BonusOverlay.h"
#include "platform/services/PushService.h"
#include "platform/services/rooms/RoomClient.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "server/BaseScene.h"
#include "server/IGameController.h"
#include "server/Screens.h"
#include "server/TableChoice.h"
#include "server/login/LoginOverlay.h"

// The lobby, "choose_scene". Each heading below names the file that implements what follows it.
class ChooseGameSceneScript : public BaseScene, public ILobbyScreen, public TableChoice, public LobbyNotifications {
    Q_OBJECT

public:
    // Null until OnStart has run; each lobby that starts takes the place of the one before.
    static inline Ref<ChooseGameSceneScript> Instance;

    // ChooseGameSceneScript.cpp: start-up and the header.
    SCENE_REF(Label, versionText)
    SCENE_REF(Sprite, UserImage)
    SCENE_REF(Label, UserName)
    SCENE_REF(Label, UserId)
    SCENE_REF(Label, UserCoin)
    SCENE_REF(Label, UserHamer)
    SCENE_REF(Sprite, ChipsIconImg)
    SCENE_REF(Button, ImagePanel)
    SCENE_REF(Button, BankPopup)
    SCENE_REF(Button, SettingButton)
    SCENE_REF(Button, RateUsButton)
    SCENE_REF(Button, InboxButton)
    SCENE_REF(Button, BuyCoin)
    SCENE_REF(Button, VipBankButton)
    SCENE_REF(Button, HomeButton)
    SCENE_REF(Button, ExitTogame)
    SCENE_REF(SceneObject, PrivateButtonHide)
    SCENE_REF(SceneObject, WaitPanel)
    SCENE_REF(SceneObject, PleaseWaitBgLayer)
    SCENE_REF(LoginOverlay, LoginOverlay)
    SCENE_REF(ChoosePopScript, ChoosePopScripts)
    SCENE_REF_OPTIONAL(Label, PoketCoin)
    SCENE_REF_OPTIONAL(Label, WaitForGameStart)
    Ref<IGameController> GameControllerInstance;
    int CoinLimt = 12;
    // When the last chip effect began, by Time().Now(). Starting from 0 makes the first effect due
    // once that clock has passed three seconds.
    double startTimeForChipAnim = 0;
    double startTimeForHammerAnim = 0;

    // Also bound to PICTURE_CHANGED. Every call redraws the whole header and loads the picture
    // again.
    void SetUserProfileData();
    // Depends on the guest flag and on practice mode, so it has to be called again when either
    // changes.
    void SetLogoutButton();
    Routine ShowWaitText();
    void HideWaitText();
    void LoadScene();
    // The same overlay that SHOW_POPUP brings up, reached here through a base class.
    void ShowLoadingOverlay() override { ShowProgress(); }

    // ChooseGameSceneScriptConnection.cpp: staying connected, and the player's data.
    SCENE_REF(ReconnectPopup, ReConnectPopup)
    bool IsEnable = false;  // the player's data has arrived
    bool GameTime = false;  // the server allows play at this hour

    void ServerConnected() override;
    // A lost connection gets the same check that OnStart makes.
    void ServerDisconnected() override { CheckForConnection(); }
    void LoginSuccessfully() override;
    void EnableDisableGameSceneButtons(int gameTime, const QString& message) override;
    bool CheckForConnection();
    Routine ReconnectPhoton();
    Routine GetBonus();
    // Bound to SCORE_RECEIVED but takes no argument, so the score is not handed in with the call.
    void ScoreUpdate();
    void UpdateUserprofileData(const Notification& score);

    // ChooseGameSceneScriptTables.cpp: from a tap to the table.
    SCENE_REF(Button, OpenTable)
    SCENE_REF(Button, OpenTeenPatti)
    SCENE_REF(Button, PrivateTeenPatti)
    SCENE_REF(Button, PrivateTableButton)
    SCENE_REF(Button, PlayVariationButton)
    SCENE_REF(Button, PlatJokerButton)
    SCENE_REF(Button, PlayMuflis)
    SCENE_REF(Button, PlayAK47)
    SCENE_REF(Button, PlayHukum)
    SCENE_REF(Button, PlayRoyal)
    SCENE_REF_OPTIONAL(Button, DealerVariation)
    SCENE_REF(ScrollView, Scroll)
    SCENE_REF(SceneObject, MainPanel)
    SCENE_REF(SceneObject, VariationPanel)
    SCENE_REF(SceneObject, TypeBackgroundPanel)
    SCENE_REF(SceneObject, HidePanel1)
    SCENE_REF(SceneObject, HidePanel2)
    SCENE_REF(SceneObject, HidePanel3)
    SCENE_REF(SceneObject, HidePanel4)
    SCENE_REF(Sprite, VariationArrow)
    SCENE_REF(SceneObject, SelectBootAmount)
    SCENE_REF(SceneObject, SelectBootAmountVerition)
    QString BalanceMsg;
    // The strip's place just after OnStart has scrolled it to its starting position.
    Vec2 ScrollPosition;

    // Q_INVOKABLE lets this be called by name at run time, so a rename can break a caller without
    // a compile error. The same holds for the other invokable methods.
    Q_INVOKABLE void OnClickTable(const QString& type);
    Q_INVOKABLE void OnClickPrivateTeenPatti();
    Q_INVOKABLE void veriationClick();
    void TeenpattiPlaynow(int bootAmount);
    void TeenpattiPlaynowVerition(int bootAmount);
    void ShowPrivateTablePopup();
    // For a choice that cannot be judged, because the stored data is missing or unreadable.
    void RefuseForMissingData();
    void HideGamePalyPanel();
    // Always takes half a second.
    Routine MoveOverSeconds(Ref<SceneObject> object, Vec2 target, double seconds);
    Routine MuflishStart();
    Routine Ak47Start();
    void LoadNextScene();
    // The handler for LoadNext, kept apart from LoadNextScene but doing exactly the same.
    void LoadNextAfterSelect() { LoadNextScene(); }
    // Bound to PrivateTableData.
    void PrivateTableDataResponse(const Notification& table);
    void RoomJoinSuccess() override;
    void RoomJoinFailure() override;

    // ChooseGameSceneScriptRewards.cpp: the timed bonus, gifts, referrals and inbox rewards.
    SCENE_REF(Button, BonusButton)
    SCENE_REF(Button, FreeBounsButton)
    SCENE_REF(Label, BonusTimerText)
    SCENE_REF(Graphic, GetBonusImg)
    SCENE_REF(BonusOverlay, BonusOverlay)
    bool isBonus = false;     // the bonus can be taken
    bool isBonusGet = false;  // a bonus-time answer has come, which ends the data refresh
    bool isGift = false;      // the stored gift has been shown

    Q_INVOKABLE void BonusData();
    void GetBonusData(const Notification& bonus);
    // Both times are passed by value, so the routine does not depend on the caller's variables
    // while it is suspended.
    Routine TimeDemo(QDateTime now, QDateTime next);
    void BonusClick();
    void GetBonusRedeemData(const Notification& bonus);
    void ShowGiftPopup(const Notification& gift);
    void ShowGetGiftPopup();
    Routine WaitForGift();
    void AddBonusCoin(const Notification& reward);
    // The reward is the routine's own copy and stays valid across its waits.
    Routine AnimateTextSet(JsonUtils::CommonBonusPojo reward);
    // Bound to VideoBonus, which therefore has no effect here.
    void GetVideoBonus() {}
    void ShareRefferalCode();
    // Receives EnterCodeTableData; the answer comes separately, as EnterCodeTableResponse, to the
    // method below.
    void EnterCodeData(const Notification& code);
    void EnterCodeDataResponse(const Notification& answer);
    // Receives SendInboxRead; ReciveInboxResponse brings the answer to the method below.
    void SendInboxReadStatusData(const Notification& message);
    void ReciveInboxResponseData(const Notification& answer);

    // ChooseGameSceneScriptWithdrawal.cpp
    SCENE_REF(Button, WithDrawlBtn)
    SCENE_REF(Button, Withdraw)
    SCENE_REF(SceneObject, WithdrawPopup)
    SCENE_REF(InputField, InputFieldAmount)
    SCENE_REF(InputField, InputFieldPaytmNo)
    SCENE_REF(Button, Cancel)
    SCENE_REF(Button, Ok)
    SCENE_REF(SceneObject, InfoPopup)
    SCENE_REF(Label, MsgText)
    SCENE_REF(Button, InfoPopupExit)
    SCENE_REF(SceneObject, TransactionPanel)
    SCENE_REF(Button, ActivateTransactionButton)
    SCENE_REF(Button, DeactivateTransactionButton)
    QString WithdrawAmount;
    // Kept as text, so leading zeros survive.
    QString PaytmNo;

    void OnWithdrawlClick();
    void WithdrawProcess();
    // Only hides the popup: the amount, the number and the input fields keep their contents.
    void CancelWithdrawPopup() { WithdrawPopup->SetActive(false); }
    void CloseWithdrawPopup();
    // As an override it can also be called through the base class, not just by the lobby itself.
    void ShowInfoPopup(const QString& message) override;
    void CloseInfoPopup() { InfoPopup->SetActive(false); }
    void ActivateTransactionWindow() { TransactionPanel->SetActive(true); }
    void DeactivateTransactionWindow() { TransactionPanel->SetActive(false); }

    // ChooseGameSceneScriptFriends.cpp
    SCENE_REF(SceneObject, LeaderBoardImage)
    SCENE_REF(Button, ArrowClick)
    SCENE_REF(Button, ArrowClick2)
    SCENE_REF(QQmlComponent, FriendRow)
    SCENE_REF(SceneObject, content)
    SCENE_REFS(Button, DisableOnLeaderBoard)
    FriendRows CloningObjects;

    void MoveLeaderBoard();
    void MoveLeaderBoardBack();
    void SetFriendListData(const std::vector<JsonUtils::PlayerFreinds>& friends) override;
    // Takes its own copy of the friend, since the list given to SetFriendListData is only a
    // reference and may be gone when the routine resumes.
    Routine FriendListData(JsonUtils::PlayerFreinds buddy, int index);

    // ChooseGameSceneScriptAccount.cpp: what acts on the account rather than on the screen.
    SCENE_REF(Button, FacebookLoginButton)
    SCENE_REF(Button, OnYesFacebookLoginButton)
    SCENE_REF(Button, GuestLogoutButton)
    SCENE_REF(Button, OnYesGuestLogoutButton)
    SCENE_REF_OPTIONAL(SceneObject, LogoutPopUp)
    SCENE_REF_OPTIONAL(SceneObject, FbLogoutPopUp)
    SCENE_VALUE(QString, FbSignoutSprite)
    SCENE_REF(WinLossView, winLossView)
    Picture FbSigninSprite;
    // The leading :: is needed because the member has the same name as its type. The scene owns
    // the object, which is destroyed with it.
    std::unique_ptr<::FBController> FBController;
    bool isReverify = false;  // the stored purchase has been sent again
    bool isBeforPurchage = false;

    // Bound to UpdateImage, while the next method answers UpdateImageProfilePic; the two are
    // separate notifications.
    void UpdateAvtarImage(const Notification& avatar);
    void UpdateUserProfileImage(const Notification& avatar);
    Q_INVOKABLE void ShowBuyCoin();
    void ShowInboxPopup();
    void ShowInvitePopup() { ChoosePopScripts->ShowInvitePopup(); }
    void ShowSettingPopups() { ChoosePopScripts->ShowSettingPopup(); }
    void ShowCommingSoonPopupPopup() { ChoosePopScripts->ShowCommingSoonPopup(); }
    // Called for the BotNotAvailable notification, and by OnStart when the stored flag is 1.
    void ShowBotNotAvailablePopup() { ChoosePopScripts->ShowBotNotAvailablePopup(); }
    // Deactivates this component itself, not merely a popup.
    void hideBuyPopup() { SetActive(false); }
    void RateUs();
    void FacebookLogin();
    void Signout();
    void GuestLogout();
    Q_INVOKABLE void getStatement();
    void changePasswordRpc(WebRpcParams request);
    void getplayergamehistory();
    void SendBeforPurchageData(const Notification& plan);
    Routine ReVerifyAppPurchage();
    void WinLossEvent();
    void HandleNotificationReceived(const PushNotification& notification);
    // Opening a notification has no effect here; only its arrival has a handler with work to do.
    void HandleNotificationOpened(const OpenedNotification&) {}

signals:
    // Moments that the scene binds handlers to.
    void started();
    // Separate from started, because OnStart can finish before the player's data is there.
    void userDataArrived();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnPause(bool paused) override;
    // Drops everything OnEnable subscribed to, so a disabled lobby no longer reacts to
    // notifications.
    void OnDisable() override { StopObserving(); }

private:
    // Run once, by OnStart, as it adds handlers to the buttons. The table and withdrawal buttons
    // have wiring methods of their own, which it calls first.
    void InitViews();
    void ShowEntriesOfAccount();
    void ShowProgress() { LoginOverlay->ShowProgres(); }
    void HideProgress() { LoginOverlay->HideProgress(); }
    // Reads the stored player on every call and caches nothing, so it follows a change of account
    // at once.
    static bool IsGuest();

    void CheckVersion();
    void StartDataRefresh();
    // Bound to REQUEST_REFUSED, whose notification it receives.
    void StopWaiting(const Notification& refusal);

    void WireTableButtons();
    void ChooseOpenTable();
    void ChoosePrivateTable();
    void ChooseVariation(const QString& key, GameType kind);
    void ChooseHukum();
    void ChooseRoyal();
    void ChoosePrivateDealersChoice();
    void ChooseBoot(int bootAmount, GameType kind);
    bool CheckChipsAndGo(GameType kind, int leastChips);
    // Limit and result are both optional: a missing limit is not the same as a limit of 0, and the
    // caller must test the result before using the score.
    std::optional<Decimal> ScoreOfAtLeast(const std::optional<Decimal>& leastChips);
    void ToggleVariationPanel();
    void CloseVariationPanel();
    void ShowCovers(bool shown);
    void SlideStrip(Vec2 target);

    void TakeBonus();
    bool StartCountdown(const JsonUtils::BonusData& bonus);
    void SetBonusReady(bool ready);
    Routine RedeemWhileReady();
    void ShowReward(const JsonUtils::CommonBonusPojo& reward);
    void ShowGift(const JsonUtils::GiftPojo& gift);
    void CheckCoinLimit(const QString& points);

    void WireWithdrawalButtons();

    void SlideFriendsPanel(bool open);

    // Called by OnCreate and again by OnStart, so it has to tolerate being repeated.
    void RenewSocialLogin();
    void ShowVipClub();
    // Bound to ExitToSeen.
    void LogOut();

    // Each activity has a handle of its own, so that one can be stopped while the others go on.
    RoutineHandle reconnecting_;
    RoutineHandle refreshing_;
    RoutineHandle sliding_;
    RoutineHandle countdown_;
    RoutineHandle redeeming_;
};
