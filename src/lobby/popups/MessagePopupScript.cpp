/*
 * On OK it raises the leave request first and then closes the popup with its hub.
 */
#include "lobby/popups/MessagePopupScript.h"

#include "foundation/saved/PlayerConfig.h"
#include "game/protocol/PhotonEventCodes.h"
#include "platform/engine/LogInk.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"

REGISTER_COMPONENT(MessagePopupScript)

void MessagePopupScript::OnOk() {
    // The id travels as JSON text, not as the bare value.
    const QString userId = Json::Write(PlayerConfig::Player().UserID);
    Log::Debug(Log::Ink::Red, "data" + userId);
    // Outside a room nothing is sent.
    Service<RoomClient>().RaiseEvent(PhotonEventCodes::LEAVE_PLAYER_REQUEST, userId, Receivers::All);
    Close();
}
