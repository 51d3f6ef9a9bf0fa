/*
 * Looks up the code of a raised event in a map and runs the matching handler on a Request, which
 * ties together the table, the sender's seat and the content. A handler whose content names a user
 * id checks that it is the sender's own and otherwise drops the request without an answer. Replies
 * go through the table to one seat or to a group of seats. Speech bubbles arrive as remote calls
 * instead and are checked against the seat's position.
 */
#include "backend/dealer/Requests.h"

#include <map>

#include "backend/dealer/Profiles.h"
#include "foundation/records/ActorGameHistory.h"
#include "foundation/records/HandHistory.h"
#include "foundation/records/SocialRecords.h"
#include "foundation/records/TableRecords.h"
#include "game/protocol/PhotonEventCodes.h"

namespace backend {
namespace {

using Codes = PhotonEventCodes;
using namespace JsonUtils;

// Holds for chat and speech bubbles alike; a longer text is cut, not refused.
constexpr int kLongestMessage = 200;

// The default case also answers for an amount above the sender's funds, which GiveChips reports as
// NotAvailable.
QString GiftRefusal(Gift outcome, const Seat& receiver) {
    switch (outcome) {
        case Gift::GiverTooNew:
            return QString("You can send chips once you have played %1 hands").arg(FreeChips::kHandsBeforeGiving);
        case Gift::ReceiverFull:
            return receiver.account.name + " can take no more chips from new players today";
        default:
            return "You cannot send that amount";
    }
}

// One request, with its sender and its content.
struct Request {
    TableContext& table;
    Seat& seat;
    QString content;

    bool IsSender(const QString& userId) const { return table.IsSender(seat, userId); }

    void Chat() const {
        const auto chat = Json::Read<ChatModel>(content);
        if (!IsSender(chat.UserId) || chat.message.isEmpty()) return;
        // The name comes from the seat, so a client cannot chat under another one.
        table.Send(table.seats.Everyone(), Codes::CHAT_MESSAGE,
                   ChatModel{chat.UserId, chat.message.left(kLongestMessage), seat.account.name});
    }

    // The text is the dealer's own, so that nobody can put words on the others' tables.
    void ShowPopup() const {
        // The banner is for a player in the hand; from anyone else the request is ignored.
        if (seat.dealtIn) table.Send(table.seats.Followers(), Codes::SHOW_EVENT_POPUP, ShowBanner(seat.account));
    }

    void Profile() const {
        const auto request = Json::Read<OtherPlayerProfileGetModel>(content);
        const Seat* other = table.seats.FindUser(request.RequestedPlayerId);
        if (!IsSender(request.UserId) || !other) return;
        const Decimal chips = table.FundsOf(*other).chips.Truncate();
        // Bots share the house account, so they are ruled out before the store is asked.
        const bool canBuddy = !other->IsBot() && table.store.buddies.CanRequest(seat.account.id, other->account.id);
        table.Send(seat, Codes::OTHER_PLAYER_PROFILE_RESPONSE,
                   OtherPlayerProfile{other->account.UserId(), chips.ToString(), other->account.name,
                                      PictureUrl(other->account.picture), canBuddy, chips.ToString()});
    }

    // One body serves asking, accepting and rejecting: step is the change in the store, and answer
    // is the code under which the other player hears of it.
    template <bool (Buddies::*step)(AccountId, AccountId), std::uint8_t answer>
    void Buddy() const {
        const auto request = Json::Read<OtherPlayerProfileGetModel>(content);
        const auto otherId = ParseAccountId(request.RequestedPlayerId);
        if (!IsSender(request.UserId) || !otherId || otherId == kHouse) return;
        // A request can be answered after its sender has gone, but made only to someone at the table.
        const Seat* other = table.seats.FindUser(request.RequestedPlayerId);
        // The answer code tells which step this is, and asking needs the other player at the
        // table.
        if (!other && answer == Codes::BUDDY_REQUEST_RESPONSE) return;
        // The step comes before the test for the other seat. An accept or reject is thus booked
        // even when the asker has left, and just the notice is dropped.
        if (!(table.store.buddies.*step)(seat.account.id, *otherId) || !other) return;
        table.Send(*other, answer,
                   BuddRequestResponse{request.UserId, seat.account.name, PictureUrl(seat.account.picture)});
    }

    void GiveChips() const {
        const auto gift = Json::Read<RequestedChips>(content);
        if (!IsSender(gift.FromUserId)) return;
        Seat* receiver = table.seats.FindUser(gift.ToUserId);
        // Covers a receiver who has left, a bot, and the sender's own seat. Unlike a wrong user
        // id, this gets an answer, because an honest client can run into it.
        if (!receiver || receiver->IsBot() || receiver == &seat) {
            return table.Send(seat, Codes::CHIPS_SENDER, "Chips can be sent only to another player at this table");
        }
        // An amount that cannot be read becomes 0, and the store decides what to say to that.
        const Decimal chips = Decimal::TryParse(gift.Coins).value_or(0);
        // Compared with the funds as the table counts them before the store is asked, so a larger
        // gift never reaches the books.
        const Gift outcome = chips > table.FundsOf(seat).chips
                                 ? Gift::NotAvailable
                                 : table.store.GiveChips(seat.account.id, receiver->account.id, chips);
        if (outcome != Gift::Given) {
            return table.Send(seat, Codes::CHIPS_SENDER, GiftRefusal(outcome, *receiver));
        }
        // Both balances have changed, so both profiles are published again before the two messages
        // go out.
        PublishProfile(table, seat);
        PublishProfile(table, *receiver);
        const QString amount = chips.ToGroupedString() + " chips";
        table.Send(*receiver, Codes::CHIPS_RECIEVER, QString(seat.account.name + " sent you " + amount));
        table.Send(seat, Codes::CHIPS_SENDER, QString("You sent " + amount + " to " + receiver->account.name));
    }

    void GameHistory() const {
        if (!IsSender(JsonValue::Parse(content)["DbUserId"].ToString())) return;
        // Limited to the sender's own games in this room.
        const auto games = table.store.hands.GamesOf(seat.account.id, table.room.Address().name);
        table.Send(seat, Codes::PLAYER_GAME_HISTORY_RESPONSE, games);
    }

    void HandList() const {
        if (!IsSender(JsonValue::Parse(content)["DbUserId"].ToString())) return;
        HandHistoryReponse list;
        for (const std::int64_t id : table.store.hands.IdsOf(seat.account.id, table.room.Address().name)) {
            list.GameIdList.push_back(QString::number(id));
        }
        table.Send(seat, Codes::HandHistoryListResponse, list);
    }

    void HandLines() const {
        const JsonValue request = JsonValue::Parse(content);
        if (!IsSender(request["DbUserId"].ToString())) return;
        // The sender's account is part of the search. A hand that is not found gives an empty
        // record, so the client still gets an answer, with an empty list.
        const HandRecord hand =
            table.store.hands.Find(request["GameId"].ToInt64(), seat.account.id).value_or(HandRecord());
        std::vector<HandHistoryDetail> details;
        // The last field is the net result: a line that bet 100 and won 300 shows 200, and one
        // that bet 100 and won nothing shows -100.
        for (const HandLine& line : hand.lines) {
            // The size before the push is the line's own index, from which HistoryId makes a
            // distinct id for each bot.
            const QString userId = HistoryId(line.account, static_cast<int>(details.size()));
            details.push_back({userId, QString::number(hand.id), line.name, PictureUrl(line.picture), userId,
                               hand.gameType, hand.jokerCard, hand.roomName, line.cards, line.finalCards, line.status,
                               line.cardSeen, (line.won - line.bet).Normalized()});
        }
        table.Send(seat, Codes::HandHistoryDetailResponse, details);
    }
};

}  // namespace

bool ServeRequest(TableContext& table, Seat& seat, const RaisedEvent& event) {
    // Built once, at the first request. The handlers share one signature, so a new request needs a
    // const method without parameters and an entry here.
    static const std::map<std::uint8_t, void (Request::*)() const> handlers{
        {Codes::CHAT_MESSAGE, &Request::Chat},
        {Codes::SHOW_EVENT_POPUP, &Request::ShowPopup},
        {Codes::OTHER_PLAYER_PROFILE, &Request::Profile},
        {Codes::BUDDY_REQUEST, &Request::Buddy<&Buddies::Request, Codes::BUDDY_REQUEST_RESPONSE>},
        {Codes::BUDDY_REQUEST_ACCEPT, &Request::Buddy<&Buddies::Accept, Codes::BUDDY_REQUEST_ACCEPT_RESPONSE>},
        {Codes::BUDDY_REQUEST_REJECT, &Request::Buddy<&Buddies::Reject, Codes::BUDDY_REQUEST_REJECT_RESPONSE>},
        {Codes::REQUESTED_CHIPS, &Request::GiveChips},
        {Codes::PLAYER_GAME_HISTORY, &Request::GameHistory},
        {Codes::HandHistoryListRequest, &Request::HandList},
        {Codes::HandHistoryDetailRequest, &Request::HandLines},
    };
    const auto handler = handlers.find(event.code);
    if (handler == handlers.end()) return false;
    (Request{table, seat, event.content.Text()}.*handler->second)();
    // True means that the code was known, not that the request was granted.
    return true;
}

void ServeBubble(TableContext& table, const Seat& seat, const RemoteCall& call) {
    // The count is tested first because the other tests and the message below index the arguments.
    if (call.arguments.size() != 2 || call.arguments[0] != seat.position || !seat.shown) {
        return table.room.Refuse(seat.actor, "A player speaks only from their own seat");
    }
    const QString message = call.arguments[1].Text().left(kLongestMessage);
    // The call is built anew from the seat's position and the shortened text, so nothing else of
    // the client's arguments is passed on.
    table.room.Send(table.seats.Onlookers(), RemoteCall{call.method, {seat.position, message}, seat.actor});
}

}  // namespace backend
