/*
 * Turns moves and requests of this client into room events. Each sender picks a code from
 * PhotonEventCodes, packs its arguments into a record or a text map and hands both to
 * TableRoom::Raise; cancelling a side show goes straight to RoomClient instead. The three history
 * requests send nothing while Game->photonUserData is empty.
 */
#include "foundation/records/PlayerStatusModel.h"
#include "game/TeenPattiController.h"
#include "game/protocol/CardSeenModel.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/SideShowData.h"
#include "table/TableRoom.h"

namespace {

using Codes = PhotonEventCodes;
using TextMap = QMap<QString, QString>;
using TableRoom::Raise;

}  // namespace

void TeenPattiController::SendCardSeenEvent(const QString& userId) {
    Raise(Codes::CARD_SEEN_EVENT, CardSeenModel{userId});
}

void TeenPattiController::SendBackgroundEvent(bool IsBackground) {
    Raise(Codes::USER_BACKGROUND, PlayerStatusModel{IsBackground});
}

void TeenPattiController::SendPackEvent() {
    // Sends the turn data as it stands at the call, so it has to be up to date by then.
    Raise(Codes::USER_PACK_EVENT, Game->PlayerTurnData);
}

void TeenPattiController::SendChaalEvent(ChaalType type, const QString& userId, const Decimal& stake) {
    // Blind, seen and hammer moves keep CHAAL_EVENT; only a show and a side show have codes of
    // their own here.
    std::uint8_t code = Codes::CHAAL_EVENT;
    if (type == ChaalType::SHOW) code = Codes::SHOW_EVENT;
    if (type == ChaalType::SIDE_SHOW) code = Codes::SIDE_SHOW_EVENT;
    // A hammer passed here gets an empty status; SendHammerChaalEvent is the one that sends the
    // word "hammer", along with the hammer value.
    const QString status = type == ChaalType::HAMMER ? QString() : ChaalModel::StatusOf(type);
    Raise(code, ChaalModel{userId, stake.ToString(), status});
}

void TeenPattiController::SendHammerChaalEvent(const QString& userId, const Decimal& stake, const QString& hammer) {
    Raise(Codes::HAMMER_CHAAL, ChaalModel{userId, stake.ToString(), ChaalModel::StatusOf(ChaalType::HAMMER), hammer});
}

void TeenPattiController::SendSideShowCancelEvent() {
    // Nothing but the code is sent, and to Receivers::All.
    Service<RoomClient>().RaiseEvent(Codes::SIDE_SHOW_CANCEL, {}, Receivers::All);
}

void TeenPattiController::SendSideShowAcceptEvent(int FromPosition, int ToPosition) {
    Raise(Codes::SIDE_SHOW_ACCEPT, SideShowData{FromPosition, ToPosition});
}

void TeenPattiController::SendHammerEndEvent(int FromPosition, int ToPosition) {
    Raise(Codes::HAMMER_RESULT, SideShowData{FromPosition, ToPosition});
}

void TeenPattiController::DummyEvent() {
    Raise(Codes::DUMMY_EVENT, CardSeenModel{"0"});
}

void TeenPattiController::GetPlayerGameHistoryEVENT() {
    if (Game->photonUserData) Raise(Codes::PLAYER_GAME_HISTORY, *Game->photonUserData);
}

void TeenPattiController::HandHistoryListRequest() {
    if (!Game->photonUserData) return;
    Raise(Codes::HandHistoryListRequest, TextMap{{"DbUserId", Game->photonUserData->DbUserId}}, Receivers::Others);
}

void TeenPattiController::HandHistoryDetailRequest(const QString& gameId) {
    if (!Game->photonUserData) return;
    Raise(Codes::HandHistoryDetailRequest, TextMap{{"GameId", gameId}, {"DbUserId", Game->photonUserData->DbUserId}},
          Receivers::Others);
}
