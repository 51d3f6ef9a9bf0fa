/*
 * Passes requests from the older game's screens to the room service and its answers back to three
 * delegates. Requests return at once, and their results come later through the RoomListener
 * callbacks. Events raised by players take another path, from EventRelay through OnEventRaised to
 * the game delegate. The delegates are static, so setDelegate has to run before connecting: most
 * callbacks call straight through them.
 */
#include "foundation/legacy/GameNetworkManager.h"

#include "foundation/legacy/GameUtils.h"
#include "foundation/records/GameConstants.h"
#include "foundation/saved/GamePrefs.h"
#include "platform/engine/Service.h"

REGISTER_COMPONENT(GameNetworkManager)

namespace {

// Maps each event code to the method that receives it. A new event needs an entry here, as
// OnEventRaised drops codes it does not find.
const std::map<int, void (IGameEvent::*)(const GameEvent&)> kReceivers{
    {GameConstants::EVENT_START_MATCHING_PLAYERS, &IGameEvent::receivedStartMatchingPlayersEvent},
    {GameConstants::EVENT_SET_GAME_PLAYERS, &IGameEvent::receivedSetGamePlayersEvent},
    {GameConstants::EVENT_START_GAME_PLAY, &IGameEvent::receivedStartGamePlayEvent},
    {GameConstants::EVENT_PLAYER_JOINED_GAME, &IGameEvent::receivedPlayerJoinedGameEvent},
    {GameConstants::EVENT_PLAYER_LEFT_GAME, &IGameEvent::receivedPlayerLeftGameEvent},
    {GameConstants::EVENT_SHUFFLE_CARD_IN_GAME, &IGameEvent::receivedShuffleCardEvent},
    {GameConstants::EVENT_PLAYER_PACK, &IGameEvent::receivedPlayerPackEvent},
    {GameConstants::EVENT_PLAYER_TURN, &IGameEvent::receivedPlayerTurnEvent},
};

struct EventRelay final : RoomEventListener {
    void OnRaisedEvent(const RaisedEvent& event) override {
        GameNetworkManager::OnEventRaised({event.code, event.content, event.sender});
    }
};

RoomClient& Client() {
    return Service<RoomClient>();
}

// Creating and joining both take their lobby from here, so a random join looks where rooms of the
// same game type were made.
TypedLobby LobbyOf(int gameType) {
    return {GameConstants::gameTypeString(gameType), LobbyKind::Sql};
}

void LogWithTime(const QString& text) {
    Log::Debug(text + QDateTime::currentDateTime().toString(Qt::ISODate));
}

// The id may arrive as a number or as text: 42 and "42" both give 42. Text that is empty, not
// numeric or too large for an int throws.
int ReadUserId(const RoomValue& value) {
    bool isNumber = value.IsNumber();
    const int id = isNumber ? *value.AsNumber() : value.Text().toInt(&isNumber);
    if (!isNumber) throw std::invalid_argument("The player who left has no numeric user id");
    return id;
}

}  // namespace

void GameNetworkManager::setDelegate(Ref<IServerConnectionResult> connection, Ref<IApiResult> api,
                                     Ref<IGameEvent> gameEvents) {
    connectionDelegate = connection;
    apiDelegate = api;
    gameEventDelegate = gameEvents;
    // One relay serves the whole program and belongs to no component, so raised events do not
    // depend on OnEnable and OnDisable.
    static EventRelay relay;
    Client().AddEventListener(relay);
}

bool GameNetworkManager::conncectToServer() {
    // Set before connecting. The room requests below name their lobby themselves.
    Client().Settings().autoJoinLobby = false;
    return Client().Connect("v1");
}

bool GameNetworkManager::isConnectedToServer() {
    return Client().IsConnected();
}

bool GameNetworkManager::registerUser(const TextDictionary& user) {
    return Client().WebRpc("CreateProfile", user);
}

bool GameNetworkManager::createAndJoinGame(int gameType) {
    // The room is named after the user's id, so a second request for the same game type joins the
    // user's existing room, if there is one. The outcome arrives in OnJoinedRoom or
    // OnJoinRoomFailed.
    LogWithTime("createAndJoinGame start :: ");
    const bool sent = Client().JoinOrCreateRoom(GamePrefs::getUserId(), {.maxPlayers = GameConstants::GAME_MAX_PLAYER},
                                                LobbyOf(gameType));
    LogWithTime("createAndJoinGame end :: ");
    return sent;
}

bool GameNetworkManager::joinGame(int gameType) {
    LogWithTime("joinGame start  :: ");
    const bool sent = Client().JoinRandomRoom({.lobby = LobbyOf(gameType),
                                               .expectedMaxPlayers = GameConstants::GAME_MAX_PLAYER,
                                               .mode = MatchmakingMode::FillRoom});
    LogWithTime("joinGame end  :: ");
    return sent;
}

void GameNetworkManager::OnEventRaised(const GameEvent& event) {
    const auto receiver = kReceivers.find(event.eventCode);
    // Unknown codes, and events that come while no game delegate is set, are ignored.
    if (receiver != kReceivers.end() && gameEventDelegate) std::invoke(receiver->second, *gameEventDelegate, event);
}

void GameNetworkManager::OnEnable() {
    // The connection, room and web callbacks arrive only while this component is enabled.
    Client().AddListener(*this);
}

void GameNetworkManager::OnDisable() {
    Client().RemoveListener(*this);
}

void GameNetworkManager::OnConnectedToMaster() {
    connectionDelegate->serverConnectionSuccessCallBack(true);
}

void GameNetworkManager::OnDisconnected() {
    connectionDelegate->serverConnectionFailedCallBack("disconnected from server, try again");
}

void GameNetworkManager::OnJoinedRoom() {
    // Success carries an empty message and code 0; a failure carries the service's message and a
    // code.
    connectionDelegate->clientJoinedGame(true, {}, 0);
}

void GameNetworkManager::OnJoinRoomFailed(const RoomError& error) {
    // The screens of this layer know "no match" by a number of their own.
    const int code =
        error.code == RoomErrorCode::NoMatch ? GameConstants::ERROR_CODE_MATCH_NOT_FOUND : static_cast<int>(error.code);
    connectionDelegate->clientJoinedGame(false, error.message, code);
}

void GameNetworkManager::OnPlayerDisconnected(const RoomPlayer& player) {
    // A lost connection is reported to the game as if the player had left. The id goes where a
    // raised event has its sender, and the content is empty. An unreadable id throws before the
    // delegate is called.
    const int userId = ReadUserId(player.properties.value(GameConstants::KEY_UserId));
    gameEventDelegate->receivedPlayerLeftGameEvent({GameConstants::EVENT_PLAYER_LEFT_GAME, {}, userId});
}

void GameNetworkManager::OnWebRpcResponse(const WebRpcResponse& response) {
    // Every web reply is handed on as a login result; registerUser is the one request here that
    // asks for such a reply.
    apiDelegate->loginResultCallBack(GameUtils::dictionaryFromJson(response.text), false);
}
