// What reaches a table, and where it goes.

#include "backend/dealer/Table.h"

#include "backend/dealer/Profiles.h"
#include "backend/dealer/Requests.h"
#include "foundation/records/PlayerStatusModel.h"
#include "game/protocol/CardSeenModel.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/TableProperties.h"
#include "game/protocol/VariationKeys.h"

namespace backend {

using Codes = PhotonEventCodes;

// table_ is declared before round_, so it is built first and destroyed last, as the round keeps a
// reference to it. The callback captures this and relies on members built after table_, so it may
// run only once construction is complete.
Table::Table(RoomHost& room, Runtime& runtime, Store& store, const DealerOptions& options, const TableKind& kind)
    : table_{room, runtime, store, options, kind, [this] { VoidRound(); }} {}

// Nothing returned means admitted. An id that does not parse is treated like an unknown account.
std::optional<QString> Table::Refusal(const QString& userId) {
    const auto id = ParseAccountId(userId);
    const auto account = id ? table_.store.accounts.Find(*id) : std::nullopt;
    if (!account) return "There is no such account";
    if (account->practice != table_.kind.practice) return "Practice and cash players sit at different tables";
    return std::nullopt;
}

void Table::OnPropertyWrite(const QString& userId, RoomProperties& changes) {
    if (!changes.contains(TableProperties::kProfile)) return;
    // Both value() calls throw, so the id must be one that Refusal would let in.
    const Account account = table_.store.accounts.Find(ParseAccountId(userId).value()).value();
    const Funds funds = table_.store.ledger.Available(account.id);
    // What stays in the bank is settled on sitting down; otherwise anyone could go all in at will.
    const Seat* seat = table_.seats.FindUser(userId);
    const Decimal bank = seat ? seat->bank : ClaimedBank(changes, funds.chips);
    // Edits the pending write in place: the profile that the client wrote is replaced by one built
    // from the account and its funds.
    changes[TableProperties::kProfile] = TrueProfile(changes, account, funds, bank);
}

void Table::WithSeat(const Actor& actor, const std::function<void(Seat&)>& action) {
    // An actor without a seat is ignored silently. The action runs inside Guard, and its seat
    // reference holds only until that seat is removed.
    if (Seat* seat = table_.seats.Find(actor.number)) table_.Guard([&] { action(*seat); });
}

void Table::OnEvent(const Actor& actor, const RaisedEvent& event) {
    WithSeat(actor, [&](Seat& seat) {
        try {
            // ServeRequest gets the first look; only what it does not take is routed here.
            if (!ServeRequest(table_, seat, event)) Route(seat, event);
        } catch (const JsonError&) {
            table_.room.Refuse(actor.number, "The event's content cannot be read");
        }
    });
}

// Sorts events by code. Several carry a user id in their content, and those count only if that id
// is the sender's own, so nobody can see, pack or leave for another.
void Table::Route(Seat& seat, const RaisedEvent& event) {
    const QString content = event.content.Text();
    const auto isSender = [&](const QString& userId) { return table_.IsSender(seat, userId); };
    // Null in every phase but Playing, which is why each case that uses it tests it first.
    Round* round = Running();
    switch (event.code) {
        case Codes::USER_BACKGROUND:
            return SetBackground(seat, Json::Read<PlayerStatusModel>(content).PlayerStatus);
        case Codes::LEAVE_PLAYER_REQUEST:
            if (isSender(Json::Read<QString>(content))) SendAway(seat);
            return;
        case Codes::SEND_AMOUNT_REQUEST:
            return TopUp(seat, event);
        case Codes::VARIATION_SELECTED:
            // An unknown key gives no type and is dropped. A known one counts only from the dealer
            // and only while the table is choosing.
            if (const auto type = VariationKeys::ToGameType(Json::Read<QString>(content))) {
                if (phase_ == Phase::Choosing && seat.dealer) Choose(*type);
            }
            return;
        case Codes::CARD_SEEN_EVENT:
            // The content is read before round is tested, so unreadable content is refused even
            // between hands.
            if (isSender(Json::Read<CardSeenModel>(content).UserId) && round) round->See(seat);
            return;
        case Codes::USER_PACK_EVENT:
            if (isSender(Json::Read<PhotonUserData>(content).UserId) && round) round->Pack(seat);
            return;
        case Codes::SIDE_SHOW_CANCEL:
            if (round) round->RefuseSideShow(seat);
            return;
        // These report that a move has been shown and can only end a wait. The moves themselves,
        // accepting a side show included, come as remote calls through OnRemoteCall.
        case Codes::CHAAL_EVENT:
        case Codes::SHOW_EVENT:
        case Codes::SIDE_SHOW_EVENT:
        case Codes::SIDE_SHOW_ACCEPT:
        case Codes::HAMMER_CHAAL:
        case Codes::HAMMER_RESULT:
            if (round) round->OnReport(event);
            return;
        // Listed so that it is swallowed quietly instead of reaching the refusal below.
        case Codes::DUMMY_EVENT:
            return;
        default:
            return table_.room.Refuse(seat.actor, "No player may raise this event");
    }
}

void Table::OnRemoteCall(const Actor& actor, const RemoteCall& call) {
    WithSeat(actor, [&](Seat& seat) {
        // Messages are served in every phase. Other calls need a running round and are otherwise
        // dropped without an answer.
        if (call.method == RemoteCalls::kPlayerMessage) return ServeBubble(table_, seat, call);
        if (Round* round = Running()) round->OnCall(seat, call);
    });
}

}  // namespace backend
