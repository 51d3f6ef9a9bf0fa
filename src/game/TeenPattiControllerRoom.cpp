/*
 * Ties the table to its room: finds or creates one, takes over the settings of a room joined by
 * invitation, and handles leaving, switching, pausing and changed properties. The kind of table
 * and the stake live in GameController::Instance and TableChoice, which JoinGame reads and
 * AdoptInvitingTable writes. Leaving ends in the GAME_MENU scene, while switching stays at the
 * table and goes to HiddenState. Property changes flow inwards, to the saved player data and to
 * the pot on show.
 */
#include "foundation/records/Scenes.h"
#include "foundation/saved/PlayerConfig.h"
#include "game/TableRequest.h"
#include "game/TeenPattiController.h"
#include "game/protocol/PublicLobby.h"
#include "game/protocol/TableProperties.h"
#include "game/states/HiddenState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"
#include "server/GameController.h"
#include "server/PhotonUtils.h"
#include "server/TableChoice.h"
#include "table/TableRoom.h"

void TeenPattiController::JoinGame() {
    PhotonUtils::SaveUserInPhoton();
    JoinGame(false);
}

void TeenPattiController::JoinGame(bool CreateRoom) {
    // Without a connection the call ends silently, and the caller gets no sign of it.
    if (!PhotonManager::IsConnected()) return;

    const GameController& app = *GameController::Instance;
    const auto common = PlayerConfig::GetCommonData().value_or(JsonUtils::CommonUserDataPojo());
    // The limits serve only a room made here; a random join passes the lobby alone.
    const auto [lobby, limits] = TableRequest::For(app.TypeOfGame, TableChoice::CustomBootAmount,
                                                   app.GameFor == GameController::kPractice, common.tablerules);
    if (!CreateRoom) {
        PhotonManager::JoinRandomGame(lobby);
        return;
    }
    // Only the first admin share counts; an empty list gives "0".
    const QString share = common.adminshare.empty() ? "0" : common.adminshare.front().AdminShare;
    PhotonManager::CreateAndJoinGame(lobby, GameController::NewRoomName(), share, limits.BootAmount, {}, {},
                                     limits.MaxChaal, {}, limits.MaxPot, limits.MaxBlind, {});
}

// An invitation leaves the lobby's last choice standing, which would hide a hukum card or switch to the wrong tables.
void TeenPattiController::AdoptInvitingTable() {
    const JoinedRoom* room = Service<RoomClient>().Room();
    if (!room) return;

    GameController& app = *GameController::Instance;
    // A public name gives kind and boot, with boot 0 where it holds no number; any other name is
    // taken as a private table, and CustomBootAmount stays as it was.
    if (const auto lobby = PublicLobby::Parse(room->lobby)) {
        app.SetGameType(lobby->kind);
        TableChoice::TableType = TableChoice::kOpen;
        TableChoice::CustomBootAmount = lobby->boot;
    } else {
        app.SetGameType(GameType::PRIVATE_TABLE);
        app.RoomName = room->name;
        app.IsDealerVariation = room->properties.value("game_type").Text() == "variation";
    }
    // This controller keeps its own copy of the kind, so it has to follow SetGameType.
    GameType = app.TypeOfGame;
    TableController->NameFixedVariation();
}

void TeenPattiController::ExitLobby() {
    // While a table is still being looked for there is no dealer to answer.
    if (!TableRoom::AskToLeave()) LeaveForLobby();
}

void TeenPattiController::LeaveForLobby() {
    // Arriving at the master server would otherwise join the next table.
    if (PhotonInstance && PhotonInstance->PhotonCallbacks == this) PhotonInstance->Detach();
    Service<RoomClient>().LeaveRoom();
    Engine::Get().LoadScene(Scenes::GAME_MENU);
}

void TeenPattiController::SwitchTable() {
    RoomClient& room = Service<RoomClient>();
    if (room.InRoom()) room.LeaveRoom();
    InBackground = false;  // no snapshot will come from the room that was left
    PhotonUtils::SaveUserInPhoton();
    ChangeState<HiddenState>()->SetWaitMessage("Searching table...");
}

void TeenPattiController::OnPause(bool paused) {
    if (!paused) {
        SendBackgroundEvent(false);
        return;
    }
    RoomClient& room = Service<RoomClient>();
    // With one player or none listed, pausing leaves the table and sends no background event.
    if (room.Players().size() <= 1) {
        LeaveForLobby();
    } else {
        InBackground = true;
        SendBackgroundEvent(true);
    }
    room.Flush();
}

void TeenPattiController::ServerDisconnected() {
    Engine::Get().LoadScene(Scenes::GAME_MENU);
}

void TeenPattiController::PlayerConnected(const RoomPlayer& player) {
    Log::Debug(QString("Player %1 has entered the room").arg(player.actor));
}

void TeenPattiController::PlayerPropertiesChanged(const RoomPlayer& player, const RoomProperties& changed) {
    // Other players' profiles are ignored, since the saved data is the local player's own.
    if (!Service<RoomClient>().IsLocal(player) || !changed.contains(TableProperties::kProfile)) return;
    const auto profile = Json::Read<PlayerDataModel>(changed[TableProperties::kProfile].Text());
    PlayerConfig::SavePlayerData(PhotonUtils::WithLocalSecrets(profile));
}

void TeenPattiController::RoomPropertiesChanged(const RoomProperties& changed) {
    if (IsWaiting() || !changed.contains(TableProperties::kPotValue)) return;
    TableController->SetPotChipsValue(changed[TableProperties::kPotValue].Text());
}
