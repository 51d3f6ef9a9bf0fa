/*
 * Links the room service, the attached scene and the player's saved data. Callbacks of the room
 * service are passed to the scene as news, and a failed random join is answered by creating a
 * room. Joins take the lobby from TypeOfGame and, when a room is created, its settings from the
 * fields, so these must be set first. An invitation takes its own path: it is stored, any present
 * room is left, and a routine waits for the connection before it joins.
 */
#include "server/GameController.h"

#include "foundation/records/Scenes.h"
#include "foundation/records/TableName.h"
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"
#include "server/PhotonUtils.h"
#include "server/Screens.h"
#include "server/TableChoice.h"

REGISTER_COMPONENT(GameController)

namespace {

constexpr double kFirstPollSeconds = 1;
constexpr double kPollSeconds = 5;
constexpr double kJoinDelaySeconds = 0.5;
constexpr double kConnectRetrySeconds = 5;

// An amount that cannot be read stops nobody: the dealer checks the chips again.
bool CanAfford(const QString& score, const QString& boot) {
    const auto chips = Decimal::TryParse(score);
    const auto price = Decimal::TryParse(boot);
    return !chips || !price || *chips >= *price;
}

}  // namespace

void GameController::OnCreate() {
    KeepFirstInstance(Instance);
    // Either switch is enough to turn the log on.
    Log::SetEnabled(isLogEnable || Service<Settings>().debugLog);
}

void GameController::OnStart() {
    // A second copy lives to the end of its frame, and must not take the callbacks with it.
    if (Instance != this) return;
    Service<Device>().multiTouchEnabled = false;
    PhotonInstance = PhotonManager::Instance;
    PhotonInstance->Attach(this);
    CallEvery(kFirstPollSeconds, kPollSeconds, [this] { GetRoomName(); });
}

void GameController::AttachScene(IBaseScene* scene) {
    Scene = scene;
    PhotonManager::Instance->Attach(this);
}

// Calls the given method on the attached scene. News that comes while none is attached is dropped,
// not kept for the next one.
void GameController::Tell(void (IBaseScene::*news)()) const {
    if (Scene) (Scene.get()->*news)();
}

void GameController::ConnectToServer() {
    PhotonManager::Connect2Server();
}

void GameController::OnLoginApiSuccess(const PlayerDataModel& player) {
    // Saved before the scene is told, so that the scene can already read the new player's data.
    PlayerConfig::SavePlayerData(player);
    Tell(&IBaseScene::LoginSuccessfully);
}

// Falls back to creating a room in the lobby of the current game type, with the settings that the
// fields hold.
void GameController::RandomRoomJoinFailed() {
    Log::Debug("GameContrllerRandomRoomJoinFailed");
    JoinGame(/*create=*/true);
}

void GameController::SetGameType(GameType type) {
    TypeOfGame = type;
    Log::Debug("GameType " + QString::number(static_cast<int>(type)));
}

void GameController::JoinGame(GameType type) {
    TypeOfGame = type;
    JoinGame(/*create=*/false);
}

void GameController::JoinGame(bool create) {
    // Without a connection the join is dropped, not queued.
    if (!PhotonManager::IsConnected()) return;
    if (!create) {
        PhotonManager::JoinRandomGame(LobbyName());
        return;
    }
    // RoomName outlives the private table it was set for, so other game types must not pick it up.
    const bool named = TypeOfGame == GameType::PRIVATE_TABLE && !RoomName.isEmpty();
    PhotonManager::CreateAndJoinGame(LobbyName(), named ? RoomName : NewRoomName(), {}, BoootAmount, MinAmount,
                                     MaxAmount, ChaalLimit, MaxPlayer, MaxPotAmount, MaxBlind, Rake);
}

void GameController::JoinPrivateGame(GameType type, const QString& roomName, const QString& bootAmount,
                                     const QString& minAmount, const QString& maxAmount, const QString& chaalLimit,
                                     const QString& maxPlayer, const QString& potLimit, const QString& blindLimit,
                                     const QString& rake) {
    TypeOfGame = type;
    RoomName = roomName;
    BoootAmount = bootAmount;
    MinAmount = minAmount;
    MaxAmount = maxAmount;
    ChaalLimit = chaalLimit;
    MaxPlayer = maxPlayer;
    MaxPotAmount = potLimit;
    MaxBlind = blindLimit;
    Rake = rake;
    // Comes before the join, as in WaitAndJoin.
    PhotonUtils::SaveUserInPhoton();
    // Goes straight to creating and joining by name, with no random join first; the fields above
    // are read there.
    JoinGame(/*create=*/true);
}

QString GameController::LobbyName() const {
    switch (TypeOfGame) {
        case GameType::NORMAL_TABLE:
            // The boot amount is part of the name, so each amount has a lobby of its own.
            return TableName::NORMAL_TABLE + QString::number(TableChoice::CustomBootAmount);
        case GameType::OPEN_TABLE:
            return TableName::OPEN_TABLE;
        case GameType::PRIVATE_TABLE:
            return CustomBootAmount(TableName::PRIVATE_TABLE);
        case GameType::JOKER_TABLE:
            return TableName::JOKER_TABLE;
        case GameType::MUFLIS_TABLE:
            return TableName::MUFLIS_TABLE;
        case GameType::VARIATION:
            return TableName::VARIATION_TABLE;
        default:
            // A type without a lobby, such as NONE, gives an empty name.
            return {};
    }
}

QString GameController::CustomBootAmount(const QString& lobbyName) {
    return lobbyName + '_' + PlayerConfig::GetCustomBootAmount();
}

QString GameController::NewRoomName() {
    using namespace std::chrono;
    const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // The time is in microseconds. For one that ends in 123456, the format's zzz gives the
    // milliseconds, 123, and the last term adds the next digit, 4.
    return PlayerConfig::Player().UserID + '_' +
           QDateTime::fromMSecsSinceEpoch(now / 1000).toString("yyyyMMddHHmmsszzz") + QString::number(now / 100 % 10);
}

void GameController::GetRoomName() {
    Log::Debug("GetRoomName1");
    // The poll set up in OnStart keeps running in every scene, so the check for the lobby is made
    // here on each call.
    if (Engine::Get().ActiveScene() == Scenes::GAME_MENU) RequestRoomName();
}

void GameController::AutoJoinSpecificTable(const JsonUtils::BuddyPlayingTableInfo& info, bool isCoinCheck) {
    const QString score = PlayerConfig::Player().Score;
    Log::Debug(QString("isCoinCheck %1 Score %2 BootAmt %3").arg(isCoinCheck ? "true" : "false", score, info.BootAmt));
    if (isCoinCheck || CanAfford(score, info.BootAmt)) return AcceptInvitation(info);

    const QString refusal = "You dont have enough amount to join";
    Log::Debug(refusal);
    if (IPlayerScreen* screen = IPlayerScreen::Active()) screen->ShowInfoPopup(refusal);
}

void GameController::AcceptInvitation(const JsonUtils::BuddyPlayingTableInfo& info) {
    buddyPlayingTableInfoLocal = info;
    invite = true;

    const bool isPrivate = info.RoomType == "private_table";
    const bool isVariation = info.TableType == "variation";
    if (isPrivate || info.RoomType == "Open") {
        // Private comes before variation: a private variation table is captioned "Private" but
        // still sets IsDealerVariation. Other room types leave the caption as it was.
        GameTypeOnJoin = isPrivate ? "Private" : isVariation ? "Variation" : "Open";
        if (isVariation) IsDealerVariation = true;
    }

    // Any present room is left, and the menu loaded, before the routine below starts to join.
    if (RoomClient& client = Service<RoomClient>(); client.InRoom()) {
        client.LeaveRoom();
        Engine::Get().LoadScene(Scenes::GAME_MENU);
    }
    // A second invitation replaces one that is still waiting; otherwise both routines would go on
    // to join.
    joining_.Stop();
    joining_ = StartRoutine(WaitAndJoin());
}

Routine GameController::WaitAndJoin() {
    while (true) {
        co_await Seconds(kJoinDelaySeconds);
        // Looked up anew in each round, as the lobby may come up or go while the routine waits.
        if (ILobbyScreen* lobby = ILobbyScreen::Live()) lobby->ShowLoadingOverlay();
        Log::Debug(PhotonManager::IsConnected() ? "Connected" : "Not connected");
        if (PhotonManager::IsConnected()) break;

        ConnectToServer();
        co_await Seconds(kConnectRetrySeconds);
    }
    PhotonUtils::SaveUserInPhoton();
    Log::Debug("WaitAndJoin....calling on invite call");
    // Read only now, after the waits, from the member that AcceptInvitation filled.
    PhotonManager::JoinRandomGame(buddyPlayingTableInfoLocal.LobbyName);
}

void GameController::SetDeviceToken() {
    const QString saved = Preferences::GetDeviceId();
    const PushSubscription subscription = Service<PushService>().Subscription();
    // Only the first id is stored: one already saved stays, even if the push service now reports
    // another.
    if (saved.isEmpty() && subscription.subscribed) Preferences::SetDeviceId(subscription.userId);
    Log::Debug("DeviceToken " + saved);
}

void GameController::HandleNotificationOpened(const OpenedNotification& opened) {
    Log::Debug(opened.notification.body);
}
