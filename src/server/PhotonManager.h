/*
 * Carries room events and web answers from the RoomClient service to the rest of the app. Results
 * reach other code in three ways: through the single attached IPhotonCallbacks, through events
 * posted under the names below, and through the static typed events. Requests are static, but
 * answers depend on Instance, because the answer handlers post through it. RoomListener is a
 * private base, so that only this class can hand itself to the client as a listener.
 */
#pragma once

#include "foundation/records/ActorGameHistory.h"
#include "foundation/records/ChangePasswordModel.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneComponent.h"
#include "platform/services/rooms/RoomClient.h"
#include "server/IPhotonCallbacks.h"

// The app's one connection to the room service. The client itself is Service<RoomClient>().
class PhotonManager : public SceneComponent, private RoomListener {
    Q_OBJECT

public:
    // Carries a PlayerDataModel that was built from the bot's answer. The separators in these
    // names differ, ':' in some and '.' in others, so use the constants instead of typing the
    // text.
    static inline const QString BOT_DATA_RECEIVED = "PhotonManager:Bot_data_received";
    // Posted without an argument after the answer to GET_USER_DATA has been saved. The answer to
    // GET_SCORE does not raise it.
    static inline const QString SCORE_RECEIVED = "PhotonManager:ScoreReceived";
    static inline const QString INFO_DATA_RECEIVED = "PhotonManager.InfoDataReceived";
    static inline const QString PICTURE_CHANGED = "PhotonManager.PictureChanged";
    static inline const QString REQUEST_REFUSED = "PhotonManager.RequestRefused";  // with the server's reason

    // Set in OnCreate by way of KeepFirstInstance. The answer handlers use it without a null test,
    // so it must be set for as long as answers can arrive.
    static inline Ref<PhotonManager> Instance;

    // Rows without a GameId are removed before this fires, so subscribers must be ready for an
    // empty list.
    static inline Event<const std::vector<ActorGameHistory>&> PlayerGameHistoryEventer;
    static inline Event<const ChangePasswordModel&> PasswordChangeEventer;
    static inline Event<const QString&> WinLossEventer;

    SCENE_REF_OPTIONAL(SceneObject, LogViewer)
    Ref<IPhotonCallbacks> PhotonCallbacks;

    // There is a single slot: attaching replaces the previous listener without telling it.
    void Attach(IPhotonCallbacks* listener) { PhotonCallbacks = listener; }
    // Empties the slot whoever holds it, so an old listener must detach before the next one
    // attaches.
    void Detach() { PhotonCallbacks = nullptr; }

    static bool IsConnected();
    static bool IsMaster();

    // Each of these three returns whether its request went out.
    static bool Connect2Server();
    // True says nothing about finding a room. That is reported later as RoomJoined or
    // RandomRoomJoinFailed.
    static bool JoinRandomGame(const QString& lobbyName);
    // The amounts and limits are passed as text and stored unchanged as room properties.
    // TableChoice decides which of them are used, so it must be set first.
    static bool CreateAndJoinGame(const QString& lobbyName, const QString& roomName, const QString& tableNo,
                                  const QString& bootAmount, const QString& minAmount, const QString& maxAmount,
                                  const QString& chaalLimit, const QString& maxPlayer, const QString& potLimit,
                                  const QString& blindLimit, const QString& rake);

    static void WebRPC(const QString& method, const WebRpcParams& params);
    static void registerUser(const WebRpcParams& params);

    // What each answer does is in answers/AnswerRoutes.cpp.
    void OnWebRpcResponse(const WebRpcResponse& response) override;

protected:
    void OnCreate() override;

private:
    // Can be defined in the .cpp file because all its calls are made there; a call from another
    // file would not link.
    template <class Operation, class... Arguments>
    void Forward(Operation operation, const Arguments&... arguments) const;

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(const RoomError& error) override;
    void OnRandomJoinFailed(const RoomError& error) override;
    void OnPlayerConnected(const RoomPlayer& player) override;
    void OnPlayerDisconnected(const RoomPlayer& player) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const RoomProperties& changed) override;
    void OnRoomPropertiesChanged(const RoomProperties& changed) override;
    void OnRefused(const RoomError& error) override;

    // The others are only logged.
    void OnConnectionFailed(const RoomError& error) override { Note(__func__, error.message); }
    void OnCreateRoomFailed(const RoomError& error) override { Note(__func__, error.message); }
    void OnCustomAuthenticationFailed(const QString& message) override { Note(__func__, message); }
    void OnCustomAuthenticationResponse(const QString&) override { Note(__func__); }
    void OnUserLimitReached() override { Note(__func__); }
    void OnJoinedLobby() override { Note(__func__); }
    void OnLeftLobby() override { Note(__func__); }
    void OnRoomListUpdated() override { Note(__func__); }
    void OnCreatedRoom() override { Note(__func__); }
    void OnLeftRoom() override { Note(__func__); }
    void OnMasterClientSwitched(const RoomPlayer&) override { Note(__func__); }
    void OnLobbyStatisticsUpdated() override { Note(__func__); }
    void OnFriendListUpdated() override { Note(__func__); }
    void OnOwnershipRequest() override { Note(__func__); }
    void OnNetworkedObjectCreated() override { Note(__func__); }

    // Writes the callback's name alone when there is no detail, otherwise the two joined, as in
    // "OnJoinRoomFailed: reason".
    static void Note(const QString& callback, const QString& detail = {});
};
