/*
 * Writes the properties of the room and of the local player, and reads the players' states to
 * count the active ones. Each setter names only what changes; two helpers add the present values
 * of the related keys before anything goes to RoomClient. A setter therefore sends a small
 * snapshot, taken from the room or player object its caller passed in.
 */
#include "foundation/legacy/GameUtils.h"
#include "foundation/records/GameConstants.h"
#include "foundation/saved/GamePrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"

namespace {

using Keys = PlayerConstants;

// Properties may hold numbers or text. Both end up as text, so the number 3 and the text "3" are
// treated alike.
QString AsText(const RoomValue& value) {
    return value.IsNumber() ? QString::number(*value.AsNumber()) : value.Text();
}

// The changes, together with the present value, as text, of each of the other keys that has one.
RoomProperties WithCurrent(RoomProperties changes, const RoomProperties& current, const QStringList& keys) {
    for (const QString& key : keys) {
        if (!changes.contains(key) && current.contains(key)) changes[key] = AsText(current[key]);
    }
    return changes;
}

// Setting the state to 2 in a room whose dealer is "u7" sends the state "2" and the dealer "u7".
// Other room properties are not part of the write.
void WriteRoom(const RoomProperties& changes, const JoinedRoom& room) {
    Service<RoomClient>().SetRoomProperties(
        WithCurrent(changes, room.properties, {Keys::KEY_GAME_STATE, Keys::KEY_DEALER}));
}

void WritePlayer(const RoomProperties& changes, const RoomPlayer& player, bool webForward = false) {
    RoomClient& client = Service<RoomClient>();
    // Throws before anything is sent, so the setters that take a player work for the local one
    // only.
    if (!client.IsLocal(player)) throw std::invalid_argument("Only the local player's properties can be written");
    const QStringList keys{Keys::KEY_Name,   Keys::KEY_Points,      Keys::KEY_Pic,
                           Keys::KEY_UserId, Keys::KEY_PLAYER_CARD, Keys::KEY_PLAYER_STATE};
    client.SetPlayerProperties(WithCurrent(changes, player.properties, keys), webForward);
}

}  // namespace

int GameUtils::getActivePlayers(const std::vector<RoomPlayer>& players) {
    // The projection turns each state into a number before comparing. Text that is no number
    // counts as 0, which is what toInt gives on failure.
    return static_cast<int>(std::ranges::count(players, GameConstants::PLAYER_STATE_ACTIVE, [](const auto& player) {
        return AsText(player.properties.value(Keys::KEY_PLAYER_STATE)).toInt();
    }));
}

RoomPlayer GameUtils::getDealer(const std::vector<RoomPlayer>& players) {
    // An empty list leaves no index to draw. The draw ignores the players' states, so a caller who
    // wants an active dealer has to pass a list of active players.
    if (players.empty()) throw std::out_of_range("Nobody to deal");
    return players[Engine::Get().RandomRange(0, static_cast<int>(players.size()))];
}

void GameUtils::setGameState(int state, const JoinedRoom& room) {
    WriteRoom({{Keys::KEY_GAME_STATE, QString::number(state)}}, room);
}

void GameUtils::setGameDealer(const QString& dealerUserId, const JoinedRoom& room) {
    WriteRoom({{Keys::KEY_DEALER, dealerUserId}}, room);
}

void GameUtils::setPlayerCardValue(const QString& cardText, const RoomPlayer& player) {
    WritePlayer({{Keys::KEY_PLAYER_CARD, cardText}}, player);
}

void GameUtils::setPlayerState(int state, const RoomPlayer& player) {
    WritePlayer({{Keys::KEY_PLAYER_STATE, QString::number(state)}}, player);
}

void GameUtils::updatePlayerProfileData() {
    const RoomProperties profile{{Keys::KEY_Name, GamePrefs::getUserName()},
                                 {Keys::KEY_Points, GamePrefs::getScore()},
                                 {Keys::KEY_Pic, GamePrefs::getUserProfilePicUrl()},
                                 {Keys::KEY_UserId, GamePrefs::getUserId()}};
    // The profile covers four of the six keys, so only the card and the state are filled in from
    // the present properties.
    WritePlayer(profile, Service<RoomClient>().LocalPlayer(), true);
}
