#pragma once

#include <QQmlComponent>

#include "foundation/records/JsonUtils.h"
#include "platform/services/PushService.h"
#include "server/IBaseScene.h"
#include "server/IGameController.h"
#include "server/PhotonManager.h"

// The controller that outlives every scene. It holds the money mode and the next table's settings, listens to the room
// service while no table does, follows invitations, and builds most web RPCs.
class GameController : public SceneComponent, public IGameController, public IPhotonCallbacks {
    Q_OBJECT

public:
    // The money modes.
    static inline const QString kCash = "Cash";
    static inline const QString kPractice = "Practice";

    static inline Ref<GameController> Instance;

    SCENE_VALUE(bool, isLogEnable)
    SCENE_REF_OPTIONAL(QQmlComponent, BuddyInvitePopup)
    // The templates of the table's chat history.
    QString Message1 = "own_chat_line";
    QString Message2 = "other_chat_line";

    QString GameFor;
    GameType TypeOfGame = GameType::NONE;  // of the next join
    QString VariationText;
    bool IsDealerVariation = true;
    bool IsPack = false;

    // The room is entered by invitation, so the table makes no join of its own; and the caption that it shows once.
    bool invite = false;
    QString GameTypeOnJoin;

    // The private table to create or join.
    QString RoomName, TableNo, BoootAmount, MinAmount, MaxAmount, ChaalLimit, MaxPlayer, MaxPotAmount, MaxBlind, Rake;
    QString AgentId, AgentCommission;

    // The login form.
    QString UserName, Password, Action;

    // Also takes the room service's callbacks back from a table.
    void AttachScene(IBaseScene* scene) override;
    void DetachScene() override { Scene = nullptr; }
    void ConnectToServer() override;

    void SetGameType(GameType type);
    void JoinGame(GameType type) override;
    void JoinGame(bool create);
    void JoinPrivateGame(GameType type, const QString& roomName, const QString& bootAmount, const QString& minAmount,
                         const QString& maxAmount, const QString& chaalLimit, const QString& maxPlayer,
                         const QString& potLimit, const QString& blindLimit, const QString& rake);
    static QString CustomBootAmount(const QString& lobbyName);
    // The player's id and the time, to a ten-thousandth of a second.
    static QString NewRoomName();

    // Asks, while the lobby is up, whether a table is waiting for the player.
    void GetRoomName();
    // With isCoinCheck the server has already checked the player's chips.
    void AutoJoinSpecificTable(const JsonUtils::BuddyPlayingTableInfo& info, bool isCoinCheck);
    Routine WaitAndJoin();

    void SetDeviceToken();
    static void HandleNotificationReceived(const PushNotification&) {}
    static void HandleNotificationOpened(const OpenedNotification& opened);

    // The web RPCs, in GameControllerRequests.cpp.
    void GuestLogin() override;
    void PracticeLogin();
    void FacebookLogin(const QString& facebookId, const QString& userName, const QString& email,
                       const QString& profilePic) override;
    void SilentLogin(const QString& userName, const QString& password, const QString& action);
    void GetCommonData();
    void GetUserData();
    void GetScore() override;
    void UpdateChips();
    void UpdateHammer();
    // The request always carries this device's platform and version.
    void GetBuyPlane(const QString& type = {}, const QString& version = {});
    void SendBuyPlane(const QString& planId, const QString& receipt);
    void CreatePrivateTable();
    void JoinPrivateTable(const QString& tableNo);
    void SendReferalCode(const QString& code);
    void GetInbox();
    void UpdateInboxStatus(const QString& id);
    void GetInviteData();
    void GetBonusTime();
    void GetRedeemBonus();
    void GetVideoBonus();
    void GetGiftData();
    void GetRangeData();
    void SignUpBenefit();
    void GetChatMessage();
    void GetGameTableRules();
    void GetAvtarImage();
    void UpdateUserImage(const QString& pictureUrl);
    void UpdateDeviceToken(const QString& token);

    void ServerConnected() override {}
    void ServerDisconnected() override { Tell(&IBaseScene::ServerDisconnected); }
    void ConnectedToMaster() override { Tell(&IBaseScene::ServerConnected); }
    void RoomJoined() override { Tell(&IBaseScene::RoomJoinSuccess); }
    void RoomCreated() override {}
    void RandomRoomJoinFailed() override;
    void RoomJoinFailed() override { Tell(&IBaseScene::RoomJoinFailure); }
    void PlayerConnected(const RoomPlayer&) override {}
    void PlayerDisconnected(const RoomPlayer&) override {}
    void PlayerPropertiesChanged(const RoomPlayer&, const RoomProperties&) override {}
    void RoomPropertiesChanged(const RoomProperties&) override {}
    void OnLoginApiSuccess(const PlayerDataModel& player) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Tell(void (IBaseScene::*news)()) const;
    QString LobbyName() const;
    void AcceptInvitation(const JsonUtils::BuddyPlayingTableInfo& info);
    void RequestRoomName();

    Ref<IBaseScene> Scene;
    Ref<PhotonManager> PhotonInstance;
    JsonUtils::BuddyPlayingTableInfo buddyPlayingTableInfoLocal;
    bool dTokenOnServer = false;
    RoutineHandle joining_;
};
