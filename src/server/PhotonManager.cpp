/*
 * Links the app to the room client in both directions. Requests are static functions that go
 * straight to the one RoomClient service. Callbacks come in on the instance that OnCreate
 * registers, and those that matter to the game are passed on to the attached IPhotonCallbacks. Web
 * RPC answers take another path: OnWebRpcResponse finds a route by method name and runs its
 * handler. Creating a room also reads GameController and TableChoice, so login and table choice
 * have to come first.
 */
#include "server/PhotonManager.h"

#include "foundation/records/GameVersion.h"
#include "foundation/records/WebRpcConstants.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "server/TableChoice.h"
#include "server/answers/AnswerRoutes.h"

REGISTER_COMPONENT(PhotonManager)

namespace {

constexpr char kPlugin[] = "RoriviZoviZoraz";
// Serves as the size of an open room and as the size a random join expects. The two must stay
// equal, or random joins would no longer find the open rooms.
constexpr int kSeats = 7;
constexpr int kPlayerTtlMs = 5000;

// Every room carries this property, and every random join asks for it.
constexpr char kMatchProperty[] = "C0";
constexpr int kMatchValue = 1;

RoomClient& Client() {
    return Service<RoomClient>();
}

}  // namespace

void PhotonManager::OnCreate() {
    // Registers only when KeepFirstInstance accepts this object, so that a duplicate does not
    // receive the callbacks too.
    if (KeepFirstInstance(Instance)) Client().AddListener(*this);
    // Logging is off when the optional viewer is not set or is inactive at this moment; a later
    // change of the viewer is not noticed here.
    Log::SetEnabled(LogViewer && LogViewer->IsActiveSelf());
}

bool PhotonManager::IsConnected() {
    return Client().IsConnectedAndReady();
}

bool PhotonManager::IsMaster() {
    return Client().IsMasterClient();
}

bool PhotonManager::Connect2Server() {
    // Must be set before Connect, so that the client does not enter a lobby by itself. Each
    // request below names its lobby instead.
    Client().Settings().autoJoinLobby = false;
    return Client().Connect(kGameVersion);
}

bool PhotonManager::JoinRandomGame(const QString& lobbyName) {
    // The filter becomes "C0 = 1", which rooms made by CreateAndJoinGame satisfy. The lobby kind
    // has to be the same in both functions, because a lobby is identified by its name and kind
    // together.
    return Client().JoinRandomRoom({.lobby = {lobbyName, LobbyKind::Sql},
                                    .sqlFilter = QString("%1 = %2").arg(kMatchProperty).arg(kMatchValue),
                                    .expectedMaxPlayers = kSeats,
                                    .mode = MatchmakingMode::FillRoom});
}

bool PhotonManager::CreateAndJoinGame(const QString& lobbyName, const QString& roomName, const QString& /*tableNo*/,
                                      const QString& bootAmount, const QString& /*minAmount*/, const QString& maxAmount,
                                      const QString& chaalLimit, const QString& maxPlayer, const QString& potLimit,
                                      const QString& blindLimit, const QString& rake) {
    // GameController::Instance must exist by now, as it is dereferenced without a test.
    const GameController& game = *GameController::Instance;
    // The match property must be listed for the lobby as well as given a value below, because a
    // lobby filter sees only the listed properties.
    RoomOptions options{.playerTtlMs = kPlayerTtlMs, .plugins = {kPlugin}, .lobbyProperties = {kMatchProperty}};
    options.properties = {
        {"room_name", roomName},   {"game_for", game.GameFor},  {"game_type", TableChoice::Variations},
        {"game_name", "1"},        {"boot_amount", bootAmount}, {"max_blind", blindLimit},
        {"max_chaal", chaalLimit}, {"max_pot", potLimit},       {kMatchProperty, kMatchValue}};
    // An open table does not use the caller's rake and maxPlayer: it gets "0" and 7. A private one
    // takes both from the caller and adds the agent's data from the table lookup.
    if (TableChoice::TableType == TableChoice::kOpen) {
        options.maxPlayers = kSeats;
        options.properties.insert({{"room_type", TableChoice::kOpen}, {"rake", "0"}, {"max_player", kSeats}});
    } else if (TableChoice::TableType == TableChoice::kPrivate) {
        options.properties.insert({{"room_type", TableChoice::kPrivate},
                                   {"rake", rake},
                                   {"max_player", maxPlayer},
                                   {"max_amount", maxAmount},
                                   {"agentId", game.AgentId},
                                   {"agentCommission", game.AgentCommission}});
    }
    // If a room of this name already exists it is joined as it is, and the options have no effect.
    return Client().JoinOrCreateRoom(roomName, options, {lobbyName, LobbyKind::Sql});
}

void PhotonManager::WebRPC(const QString& method, const WebRpcParams& params) {
    // Logs the method's name only, since the parameters can hold passwords and keys.
    Log::Debug("Called " + method);
    Client().WebRpc(method, params);
}

void PhotonManager::registerUser(const WebRpcParams& params) {
    Client().WebRpc(WebRpcConstants::CREATE_PROFILE, params);
}

void PhotonManager::OnWebRpcResponse(const WebRpcResponse& response) {
    const Answer answer(response.text);
    Log::Debug("Rpc response :: " + answer.Loggable());

    const AnswerRoute* route = FindAnswerRoute(answer);
    if (!route) return Log::Debug("NO Receiver find in PhotonManager");
    // Handlers parse the text themselves and throw JsonError when it does not hold their record.
    // Catching it here limits the damage to this one answer.
    try {
        route->handle(answer);
    } catch (const JsonError& error) {
        Log::Warning("Dropped an unreadable answer to " + route->method + ": " + error.what());
    }
}

// Does nothing when no listener is attached. Events are not kept, so a listener that attaches
// later must not count on hearing of earlier ones.
template <class Operation, class... Arguments>
void PhotonManager::Forward(Operation operation, const Arguments&... arguments) const {
    if (PhotonCallbacks) (PhotonCallbacks.get()->*operation)(arguments...);
}

void PhotonManager::OnConnected() {
    Forward(&IPhotonCallbacks::ServerConnected);
}

void PhotonManager::OnConnectedToMaster() {
    Note("OnConnectedToMaster");
    Forward(&IPhotonCallbacks::ConnectedToMaster);
}

void PhotonManager::OnDisconnected() {
    Forward(&IPhotonCallbacks::ServerDisconnected);
}

void PhotonManager::OnJoinedRoom() {
    Forward(&IPhotonCallbacks::RoomJoined);
}

void PhotonManager::OnJoinRoomFailed(const RoomError& error) {
    Note(__func__, error.message);
    Forward(&IPhotonCallbacks::RoomJoinFailed);
}

void PhotonManager::OnRandomJoinFailed(const RoomError& error) {
    Note(__func__, error.message);
    Forward(&IPhotonCallbacks::RandomRoomJoinFailed);
}

void PhotonManager::OnPlayerConnected(const RoomPlayer& player) {
    Forward(&IPhotonCallbacks::PlayerConnected, player);
}

void PhotonManager::OnPlayerDisconnected(const RoomPlayer& player) {
    Forward(&IPhotonCallbacks::PlayerDisconnected, player);
}

void PhotonManager::OnPlayerPropertiesChanged(const RoomPlayer& player, const RoomProperties& changed) {
    Forward(&IPhotonCallbacks::PlayerPropertiesChanged, player, changed);
}

void PhotonManager::OnRoomPropertiesChanged(const RoomProperties& changed) {
    Forward(&IPhotonCallbacks::RoomPropertiesChanged, changed);
}

void PhotonManager::OnRefused(const RoomError& error) {
    Note(__func__, error.message);
    // Posted as an event instead of going to the listener. OnLogin posts the same event with its
    // LogoutMsg, so one subscriber can show both.
    Post(REQUEST_REFUSED, error.message);
}

void PhotonManager::Note(const QString& callback, const QString& detail) {
    Log::Debug(detail.isEmpty() ? callback : callback + ": " + detail);
}
