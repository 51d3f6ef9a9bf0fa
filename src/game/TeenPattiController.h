#pragma once

#include <map>
#include <memory>

#include "foundation/records/ActorGameHistory.h"
#include "foundation/records/ChaalType.h"
#include "foundation/records/HandHistory.h"
#include "foundation/records/TeenPattiGame.h"
#include "game/machine/StateMachine.h"
#include "lobby/popups/EventMessagePopup.h"
#include "server/PhotonManager.h"
#include "table/TableController.h"
#include "table/seats/MyPlayerController.h"
#include "table/seats/PlayerContainer.h"

// The table scene's controller. It joins a room, and turns the dealer's events and the players' remote calls into
// changes of state. Each section below is implemented in the file that it names.
class TeenPattiController : public StateMachine, public IPhotonCallbacks, public ITableGame, public RoomEventListener {
    Q_OBJECT

public:
    static inline Ref<TeenPattiController> Instance;

    using PlayerGameHistoryEvent = Event<const std::vector<ActorGameHistory>&>;
    using HandHistoryListEvent = Event<const HandHistoryReponse&>;
    using HandHistoryDetailEvent = Event<const std::vector<HandHistoryDetail>&>;
    static inline PlayerGameHistoryEvent PlayerGameHistoryEventer;
    static inline HandHistoryListEvent HandHistoryListEventer;
    static inline HandHistoryDetailEvent HandHistoryDetailEventer;

    // Sets up three seats and stops there, without a room.
    SCENE_VALUE(bool, TEST)
    SCENE_REF(TableController, TableController)
    SCENE_REF(MyPlayerController, PlayerController0)
    SCENE_REF(PlayerController, PlayerController1)
    SCENE_REF(PlayerController, PlayerController2)
    SCENE_REF(PlayerController, PlayerController3)
    SCENE_REF(PlayerController, PlayerController4)
    SCENE_REF(PlayerController, PlayerController5)
    SCENE_REF(PlayerController, PlayerController6)
    SCENE_REF(EventMessagePopup, EventMessagePopup)
    SCENE_REF_OPTIONAL(Label, TestEventText)

    // Shared with the states.
    std::vector<Ref<PlayerController>> AvailablePlayers;
    std::shared_ptr<::PlayerContainer> PlayerContainer;
    std::shared_ptr<TeenPattiGame> Game;
    std::shared_ptr<std::map<int, PlayerDataModel>> Bots = std::make_shared<std::map<int, PlayerDataModel>>();

    ::GameType GameType = ::GameType::NONE;
    QString Gametype = PhotonUserData::kActive;  // the local player's standing in the hand
    bool BotsReady = false;
    Ref<PhotonManager> PhotonInstance;
    // Until the first seating, and from a pause until the dealer's snapshot, the hand's events are dropped.
    bool RPCEnabled = false;
    bool InBackground = false;

    // ---- TeenPattiController.cpp: set-up, and what the screen and the states ask of it ----

    void StartTeenPatti();
    void ShowEventMessagePopup(const QString& message) { EventMessagePopup->Show(message); }
    // Shows or hides the other players' chips, as the saved rules say.
    void tableRulesEvent();
    void ShowDealerBadge();
    // Idle, or between two hands.
    bool IsWaiting() const;

    // Animations may outlast a state, but whatever is left of them stops when their hand is cleared away.
    RoutineHandle EndWithHand(RoutineHandle routine);
    void AbandonHand();

    ::GameType TableKind() const override { return GameType; }
    void SetTableKind(::GameType kind) override { GameType = kind; }
    PlayerController* SeatAt(int globalPosition) override { return PlayerContainer->Get(globalPosition); }
    void DestroyTurnStates() override;
    void getplayergamehistoryRPC() override;

    Routine TestRoutine();

    // ---- TeenPattiControllerRoom.cpp: joining, leaving and the room service's callbacks ----

    void JoinGame();
    // Asks the dealer, and leaves on the answer.
    void ExitLobby();
    void SwitchTable();

    void ServerConnected() override {}
    void ServerDisconnected() override;
    void ConnectedToMaster() override { JoinGame(false); }
    void RoomJoined() override { StartTeenPatti(); }
    void RoomCreated() override {}
    void RandomRoomJoinFailed() override { JoinGame(true); }
    void RoomJoinFailed() override {}
    void PlayerConnected(const RoomPlayer& player) override;
    void PlayerDisconnected(const RoomPlayer&) override {}
    void PlayerPropertiesChanged(const RoomPlayer& player, const RoomProperties& changed) override;
    void RoomPropertiesChanged(const RoomProperties& changed) override;
    void OnLoginApiSuccess(const PlayerDataModel&) override {}

    // ---- TeenPattiControllerEvents.cpp: the events that arrive ----

    void OnPhotonEvent(std::uint8_t code, const RoomValue& content, int sender);
    void PlayerLeft(int GlobalPosition);

    // ---- TeenPattiControllerSenders.cpp: the events that go to the dealer ----

    void SendCardSeenEvent(const QString& userId);
    void SendBackgroundEvent(bool IsBackground);
    void SendPackEvent();
    void SendChaalEvent(ChaalType type, const QString& userId, const Decimal& stake);
    void SendHammerChaalEvent(const QString& userId, const Decimal& stake, const QString& hammer);
    void SendSideShowCancelEvent();
    void SendSideShowAcceptEvent(int FromPosition, int ToPosition);
    void SendHammerEndEvent(int FromPosition, int ToPosition);
    void DummyEvent();
    // These three need the local player's record, which the first seating brings.
    void GetPlayerGameHistoryEVENT();
    void HandHistoryListRequest();
    void HandHistoryDetailRequest(const QString& gameId);
    // The dealer keeps its own time, and needs to hear of none of these.
    void SendStartGameEvent() {}
    void SendPackTurnEvent() {}
    void SendGameCompleteEvent() {}

    // ---- TeenPattiControllerCalls.cpp: the remote calls, each sender beside its receiver ----

    void StartGameMaster();
    void StartTeenPattiRpc();

    void ShowWinner(int position);
    void WinnerDeclaredEvent(const Notification& declared) { ShowWinner(declared.As<int>()); }
    void ShowWinnerRpc(int position);

    void CardSeeEvent();
    void BotCardSeeEvent(int position);
    void PlayerCardSee(int position);

    void SendMessageButoonClick(const Notification& click);
    void PlayerMessage(int position, const QString& message);

    // Before the local player's stake is played on this screen, which is before the dealer has judged it.
    void KeepOwnStake();
    void PlayChaalOnPlayers(const Decimal& stake, int chaalType);
    void PlayChaal(const QString& stake, int turnType);

    void ShowPlayer(const Decimal& stake, int chaalType, int FromPosition, int ToPosition);
    void ShowPlayerRpc(const QString& stake, int chaalType, int FromPosition, int ToPosition);

    void SideShowPlayer(const Decimal& stake, int chaalType, int FromPosition, int ToPosition);
    void SideShowPlayerRpc(const QString& stake, int chaalType, int FromPosition, int ToPosition);
    void AcceptSideShow();
    void SideShowAcceptRpc();
    void RejectSideShow();
    void SideShowRejectRpc();

    void HammerPlayer(const Decimal& stake, int chaalType, int FromPosition, int ToPosition);
    void HammerPlayerRpc(const QString& stake, int chaalType, int FromPosition, int ToPosition);
    void HammerWinner(int position);
    void HammerWinnerRpc(int position);

    void OnRemoteCall(const RemoteCall& call) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

private:
    void StartGame();
    void StartTestMode();
    void UpdateUserprofileData(const Notification& answer);

    void AdoptInvitingTable();
    void JoinGame(bool CreateRoom);
    void LeaveForLobby();

    void OnRaisedEvent(const RaisedEvent& event) override { OnPhotonEvent(event.code, event.content, event.sender); }
    void HandleAlways(std::uint8_t code, const RoomValue& content);
    void HandleGameFlow(std::uint8_t code, const RoomValue& content);
    void HandleSocial(std::uint8_t code, const RoomValue& content);
    void StoreRules(const TableRules& rules);
    void SeatNewHand(const std::vector<PhotonUserData>& players);
    void SeatNewcomer(const PhotonUserData& player, const QString& userName);
    void JoinRunningHand(const RoomValue& content);
    void PrepareActionBar(int localPosition);
    void EnterTurn(int localPosition);
    void BeginTurn(const PhotonUserData& turn, bool prepareActionBar);
    void DeclareLastPlayerWinner(const CardWinner& winner);
    void Kick(const std::vector<PhotonUserData>& players);
    void AnnounceVariation(const JsonUtils::VariationselectResponse& variation);

    QString UserIdAt(int position) const;
    void PlayMove(Routine move);
    template <class Next>
    void BeginChallenge(const State* turn, int from, int to);
    // The dealer has packed the local seat.
    void TakeBackRefusedStake();

    // What the local player's last stake changed on this screen.
    struct OwnStake {
        Decimal seatChips;
        std::int64_t hammers = 0;
        Decimal previousChaal;
        Decimal chipsOnTable;
        Decimal previousStack;
        int previousKind = TeenPattiGame::NONE;
        Decimal dealersPot;
        // Once the stake is shown: its animation, and the chips that it leaves in the pot.
        std::optional<RoutineHandle> play;
        Ref<SceneObject> inPot;
    };

    RoutineGroup handRoutines_;
    std::optional<OwnStake> ownStake_;
};
