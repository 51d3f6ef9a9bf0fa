#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/services/rooms/RoomListener.h"
#include "platform/services/rooms/RoomTransport.h"
#include "platform/services/rooms/wire/Frames.h"

struct RoomSettings {
    QString serverAddress = QStringLiteral("ws://127.0.0.1:%1").arg(kDefaultServerPort);  // ws:// or wss://
    QString appId = QStringLiteral("teenpatti");
    bool autoJoinLobby = false;
};

enum class RoomClientState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving };

struct JoinedRoom {
    QString name;
    QString lobby;
    int maxPlayers = 0;
    int masterActor = kNoActor;
    RoomProperties properties;
};

// The client of the room service. What the server says takes effect, and reaches the listeners, only in Dispatch;
// keep-alives are answered as they arrive, so a paused game stays connected.
// An operation returns whether its request went out.
class RoomClient final : private RoomTransport::Receiver {
public:
    explicit RoomClient(std::unique_ptr<RoomTransport> transport, RoomSettings settings = {});
    ~RoomClient();

    RoomSettings& Settings() { return settings_; }

    void AddListener(RoomListener& listener) { listeners_.Add(listener); }
    void RemoveListener(RoomListener& listener) { listeners_.Remove(listener); }
    void AddEventListener(RoomEventListener& listener) { eventListeners_.Add(listener); }
    void RemoveEventListener(RoomEventListener& listener) { eventListeners_.Remove(listener); }

    // Hands out what had arrived before the call. Once a frame.
    void Dispatch();
    // Sends what is waiting without returning to the event loop.
    void Flush();

    // Only while disconnected. The login of the last connection is taken up again where the server still knows it.
    bool Connect(const QString& gameVersion);
    bool Reconnect();
    void Disconnect();
    // Leaves any room and ends the login, for this connection and the later ones.
    void LogOut();

    RoomClientState State() const { return state_; }
    bool IsConnecting() const { return state_ == RoomClientState::Connecting; }
    bool IsConnected() const { return state_ != RoomClientState::Disconnected && !IsConnecting(); }
    // Connected, and not on the way into or out of a room.
    bool IsConnectedAndReady() const { return state_ == RoomClientState::ConnectedToMaster || InRoom(); }
    bool InRoom() const { return state_ == RoomClientState::Joined; }
    bool InLobby() const { return inLobby_; }
    // The user whom the server has bound this connection to; empty before a login.
    const QString& UserId() const { return userId_; }
    // What the server said as it ended the last connection, such as that its host has closed; until the next is made.
    const std::optional<RoomError>& Farewell() const { return farewell_; }

    // A lobby lists its rooms once, on joining. No join of a room needs it.
    bool JoinLobby(const TypedLobby& lobby = {.kind = LobbyKind::Default});
    bool LeaveLobby();
    const QStringList& RoomList() const { return roomList_; }

    bool CreateRoom(const QString& name, const RoomOptions& options, const TypedLobby& lobby);
    bool JoinRoom(const QString& name);
    bool JoinOrCreateRoom(const QString& name, const RoomOptions& options, const TypedLobby& lobby);
    bool JoinRandomRoom(const RandomJoin& request);
    // Ends at the master server. Also takes back a join that is still under way.
    bool LeaveRoom(bool becomeInactive = true);

    // Null outside a room.
    const JoinedRoom* Room() const { return room_ ? &*room_ : nullptr; }
    // Nothing outside a room.
    RoomValue RoomProperty(const QString& key) const;
    bool SetRoomProperties(const RoomProperties& changes);

    // Its actor number is kNoActor outside a room; its properties go along into every room.
    const RoomPlayer& LocalPlayer() const { return local_; }
    bool IsLocal(const RoomPlayer& player) const { return player.actor == local_.actor; }
    bool IsMasterClient() const { return room_ && room_->masterActor == local_.actor; }
    // By actor number, the local player included.
    std::vector<RoomPlayer> Players() const;
    const RoomPlayer* FindPlayer(int actor) const;
    void SetPlayerProperties(const RoomProperties& changes, bool webForward = false);

    // Delivery is always reliable and in order.
    bool RaiseEvent(std::uint8_t code, const RoomValue& content, Receivers receivers = Receivers::Others);
    // When the sender is among the receivers, the call runs here before this returns.
    bool CallRemote(const QString& method, std::vector<RoomValue> arguments = {}, Receivers receivers = Receivers::All);

    bool WebRpc(const QString& method, const WebRpcParams& params);

private:
    struct Opened {};
    struct Closed {
        std::optional<RoomError> failure;  // none when we asked for it
    };
    struct LeftLobby {};
    using Arrival = std::variant<Opened, Closed, LeftLobby, frames::FromServer>;
    using Traffic = std::variant<RaisedEvent, RemoteCall>;
    using JoinFailure = void (RoomListener::*)(const RoomError&);

    void OnOpened() override;
    void OnFrame(const QByteArray& frame) override;
    void OnClosed(const QString& reason) override;

    bool Send(const frames::FromClient& frame);
    bool BeginJoin(const frames::FromClient& request, JoinFailure onFailure);
    void ArriveAtMaster();
    void ForgetConnection();
    void ForgetRoom();
    void Hold(Traffic traffic);
    void DeliverHeld();
    void Deliver(const Traffic& traffic);

    void Handle(const Opened&);
    void Handle(const Closed&);
    void Handle(const LeftLobby&);
    void Handle(const frames::FromServer&);
    void Handle(const frames::Welcome&);
    void Handle(const frames::Ping&) {}
    void Handle(const frames::Bound&);
    void Handle(const frames::Unbound&);
    void Handle(const frames::Error&);
    void Handle(const frames::RoomList&);
    void Handle(const frames::Joined&);
    void Handle(const frames::JoinFailed&);
    void Handle(const frames::Left&);
    void Handle(const frames::PlayerJoined&);
    void Handle(const frames::PlayerLeft&);
    void Handle(const frames::MasterChanged&);
    void Handle(const frames::PlayerChanged&);
    void Handle(const frames::RoomChanged&);
    void Handle(const frames::Event&);
    void Handle(const frames::Called&);
    void Handle(const frames::Answer&);
    void Handle(const frames::Push&);

    std::unique_ptr<RoomTransport> transport_;
    RoomSettings settings_;
    WeakListeners<RoomListener> listeners_;
    WeakListeners<RoomEventListener> eventListeners_;
    std::deque<Arrival> arrivals_;
    std::deque<Traffic> held_;
    bool dispatching_ = false;

    RoomClientState state_ = RoomClientState::Disconnected;
    bool open_ = false;
    QString gameVersion_;
    QString userId_;
    QString resumeToken_;
    std::optional<RoomError> farewell_;

    bool inLobby_ = false;
    QStringList roomList_;
    JoinFailure onJoinFailed_ = &RoomListener::OnJoinRoomFailed;
    std::optional<JoinedRoom> room_;
    RoomPlayer local_;
    std::map<int, RoomPlayer> others_;
};
