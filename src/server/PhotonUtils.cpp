/*
 * Publishes the saved player to the room as JSON with its secret members emptied, and refills
 * those members in a profile that comes back.
 */
#include "server/PhotonUtils.h"

#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/TableProperties.h"
#include "platform/engine/Service.h"
#include "platform/json/Json.h"
#include "platform/services/rooms/RoomClient.h"

namespace {

// Both functions loop over this list, so a member added here is blanked and restored alike.
constexpr std::array kSecrets{&PlayerDataModel::SessionKey, &PlayerDataModel::UniqueDeviceIdentifier,
                              &PlayerDataModel::DeviceToken};

}  // namespace

void PhotonUtils::SaveUserInPhoton() {
    // A copy, so blanking does not touch the saved player.
    PlayerDataModel player = PlayerConfig::Player();
    for (const auto secret : kSecrets) player.*secret = "";

    const QString profile = Json::Write(player);
    qDebug().noquote() << TableProperties::kProfile + profile;
    Service<RoomClient>().SetPlayerProperties({{TableProperties::kProfile, profile}});
}

PlayerDataModel PhotonUtils::WithLocalSecrets(PlayerDataModel published) {
    const PlayerDataModel saved = PlayerConfig::Player();
    for (const auto secret : kSecrets) published.*secret = saved.*secret;
    return published;
}
