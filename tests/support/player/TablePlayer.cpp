/*
 * Mirrors one table from what the server sends and makes the moves of its own seat. Raised events
 * pass through OnRaisedEvent to Follow, which updates the screen, the seats and the turn; stakes
 * of human players arrive as remote calls and go through PlayStake. Chaal and the challenges only
 * send: chips are taken when a stake is received. A turn must have begun before a stake or a pack,
 * because both read it. What breaks the expected order of events is noted as a complaint.
 */
#include "support/player/TablePlayer.h"

#include <algorithm>

#include "backend/store/Store.h"
#include "backend/store/TableLimits.h"
#include "foundation/records/PlayerDataModel.h"
#include "foundation/records/PlayerStatusModel.h"
#include "foundation/records/TableRecords.h"
#include "game/protocol/BotTurnData.h"
#include "game/protocol/CardSeenModel.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/GameCards.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/SideShowData.h"
#include "game/protocol/TableProperties.h"

namespace {

using Codes = PhotonEventCodes;
using namespace std::chrono_literals;

// How long after a stake its announcement is raised. A hammer's result waits for both spans, 1 s +
// 2 s = 3 s.
constexpr auto kFlight = 1s;
constexpr auto kComparison = 2s;

}  // namespace

// The profile's Difference is the part of the balance that stays off the table. With 1000
// available and 300 to bring it becomes 700, and StartHand later subtracts it from the score.
void TablePlayer::Bring(const Decimal& chips) {
    auto profile = Json::Read<PlayerDataModel>(Client().LocalPlayer().properties[TableProperties::kProfile].Text());
    profile.Difference = (link_.Server().Books().ledger.Available(UserId().toLongLong()).chips - chips).ToString();
    Client().SetPlayerProperties({{TableProperties::kProfile, Json::Write(profile)}});
}

// Dropping the timers cancels moves and announcements that are still waiting. Seats and position
// keep their old values until the next start event, and until then nothing but table rules is
// followed.
void TablePlayer::ForgetTable() {
    screen = Screen::Idle;
    inBackground = seated_ = false;
    turn.reset();
    timers_.clear();
}

int TablePlayer::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(seats, [](const auto& entry) { return entry.second.active; }));
}

// Adding step and wrapping around walks backwards from the own seat. With five seats and position
// 1 it would try 0, 4, 3 and 2. The own position comes back when nobody else is active.
int TablePlayer::Previous() const {
    for (int step = backend::kSeatCount - 1; step > 0; --step) {
        const auto seat = seats.find((position + step) % backend::kSeatCount);
        if (seat != seats.end() && seat->second.active) return seat->first;
    }
    return position;
}

// Needs a running turn and an occupied own seat, and throws without them. An empty ChalValue means
// that nobody has staked yet, which is passed on as -1 both for the last status (otherwise 0 or 1)
// and for the last stake.
StakeBounds TablePlayer::Bounds() const {
    const Seat& own = seats.at(position);
    const bool first = turn.value().ChalValue.isEmpty();
    return StakeBounds::For({own.seen, own.chips, own.lastStake, first ? -1 : turn->LastChalStatus == "seen",
                             first ? -1 : Decimal::Parse(turn->ChalValue), Decimal::Parse(rules.BootAmt),
                             Decimal::Parse(rules.MaxChaal)});
}

// Bounds() is evaluated even when a stake is given, so this throws outside a turn in either case.
void TablePlayer::Chaal(std::optional<Decimal> stake) {
    Client().CallRemote(RemoteCalls::kPlayChaal, {stake.value_or(Bounds().minimum).ToString(), Own().seen});
}

void TablePlayer::Show() {
    Challenge(RemoteCalls::kShowPlayer);
}

void TablePlayer::SideShow() {
    Challenge(RemoteCalls::kSideShowPlayer);
}

void TablePlayer::Hammer() {
    Challenge(RemoteCalls::kHammerPlayer);
}

// PlayStake reads these arguments by index: 0 is the stake, 2 the asker and 3 the asked seat. Keep
// the order the same in both.
void TablePlayer::Challenge(const QString& method) {
    Client().CallRemote(method, {Bounds().minimum.ToString(), Own().seen, position, Previous()});
}

// The own seat is not marked here; OnRemoteCall does it when the call is received.
void TablePlayer::See() {
    Raise(Codes::CARD_SEEN_EVENT, CardSeenModel{UserId()});
    Client().CallRemote(RemoteCalls::kPlayerCardSee, {position});
}

// The turn is emptied before the event goes out, so IsMyTurn() is already false by then. Without a
// turn this throws.
void TablePlayer::Pack() {
    Raise(Codes::USER_PACK_EVENT, std::exchange(turn, std::nullopt).value());
}

void TablePlayer::SetBackground(bool background) {
    // Leaving takes effect at once, but passing false does not bring the player back. That waits
    // for FOREGROUND_PLAYER, whose snapshot makes up for the events dropped meanwhile.
    inBackground = inBackground || background;
    turn.reset();
    Raise(Codes::USER_BACKGROUND, PlayerStatusModel{background});
}

void TablePlayer::After(backend::Millis delay, std::function<void()> action) {
    // Timers that have run are swept out here, so the list holds little more than what is still to
    // come.
    timers_.remove_if([](const backend::Timer& timer) { return !timer.Pending(); });
    timers_.push_back(link_.Clock().After(delay, std::move(action)));
}

void TablePlayer::OnRaisedEvent(const RaisedEvent& event) {
    lastHeard = link_.Clock().Now();
    const QString content = event.content.Text();
    if (event.code == Codes::NORMAL_PLAYER_START || event.code == Codes::GUEST_PLAYER_START_NEW) seated_ = true;
    if (event.code == Codes::TABLE_RULES) {
        rules = Json::Read<TableRules>(content);
        // Rules that arrive during a hand end it on this side, so the start that follows is not
        // taken for one within a hand.
        if (screen == Screen::Hand && !inBackground) screen = Screen::Idle;
    }
    // This has to come before the next check, or the event that ends the background would itself
    // be dropped.
    if (seated_ && event.code == Codes::FOREGROUND_PLAYER) inBackground = false;
    if (seated_ && !inBackground) {
        // The content is a bare seat number here, not JSON, so it is read before Follow.
        if (event.code == Codes::BOT_CARD_SEEN) seats[event.content.AsNumber().value()].seen = true;
        Follow(event.code, content);
    }
    ScriptedClient::OnRaisedEvent(event);
}

// Codes without a case are ignored. A failed Expect in this switch only adds a complaint, and the
// event is still applied; BeginTurn is stricter and drops the turn.
void TablePlayer::Follow(std::uint8_t code, const QString& content) {
    switch (code) {
        case Codes::NORMAL_PLAYER_START:
            Expect(screen != Screen::Hand, "a hand's start during a hand");
            return StartHand(Json::Read<std::vector<PhotonUserData>>(content));
        case Codes::GUEST_PLAYER_START_NEW:
            Expect(screen == Screen::Idle, "a spectator's snapshot on a table that is not idle");
            return Rebuild(Json::Read<GuestGameRecord>(content));
        case Codes::FOREGROUND_PLAYER:
            if (screen == Screen::Hand) Rebuild(Json::Read<GuestGameRecord>(content));
            return;
        case Codes::GUEST_PLAYER_START: {
            const auto guest = Json::Read<PhotonUserData>(content);
            Expect(screen != Screen::Idle, "a guest on an idle table");
            Expect(screen != Screen::Hand || !seats.contains(guest.Position), "a guest on an occupied seat");
            // Only the actor and the user id are set, so the guest stays inactive until a later
            // start or snapshot.
            seats[guest.Position] = {guest.ActorNr, guest.UserId};
            return;
        }
        case Codes::PLAYER_LEAVE:
            return Depart(Json::Read<PhotonUserData>(content).Position);
        case Codes::PLAYER_KICK:
            for (const auto& player : Json::Read<std::vector<PhotonUserData>>(content)) Depart(player.Position);
            return;
        case Codes::PLAYER_STATUS_CHANGE: {
            const auto player = Json::Read<PhotonUserData>(content);
            if (screen == Screen::Hand) seats[player.Position].background = player.IsBackground;
            return;
        }
        case Codes::GAME_CARDS:
            Expect(screen == Screen::Hand, "cards outside a hand");
            // Cleared at the deal and not at the hand's start, so those who left stay readable
            // through the interval.
            departed.clear();
            for (const auto& dealt : Json::Read<std::vector<GameCards>>(content)) {
                seats[dealt.Possition].cards = dealt.Cards;
                Seat& seat = seats[dealt.Possition];
                // The boot is capped by what the seat has: a boot of 10 with 6 chips stakes 6 and
                // leaves 0.
                seat.staked = std::min(Decimal::Parse(rules.BootAmt), seat.chips);
                seat.chips -= *seat.staked;
            }
            return;
        case Codes::TURN_EVENT:
        case Codes::TURN_EVENT_AFTER_FOREGROUND:
            return BeginTurn(Json::Read<PhotonUserData>(content));
        case Codes::BOT_CHAAL:
            // A bot's stake comes as an event, so it is booked directly and no announcement
            // follows.
            TakeStake(Json::Read<BotTurnData>(content).Points);
            return;
        case Codes::PACK_EVENT:
            Expect(screen == Screen::Hand, "a pack outside a hand");
            Expect(std::exchange(state_, "pack") != "pack", "two packs with nothing between");
            seats[Json::Read<PhotonUserData>(content).Position].active = false;
            turn.reset();
            return;
        case Codes::RETURNED_CHIPS: {
            const auto returned = Json::Read<JsonUtils::ReturnChips>(content);
            // Score is the seat's new total and replaces the chips; it is not added to them.
            seats[returned.Position].chips = returned.Score;
            return;
        }
        case Codes::PACK_WINNER_EVENT:
        case Codes::MAX_POT_WINNER_EVENT:
            Expect(std::exchange(screen, Screen::Interval) == Screen::Hand, "a winner outside a hand");
            // One of the two events carries a single winner and the other a list. Brackets around
            // the single object let both be read as a list.
            winners =
                Json::Read<std::vector<CardWinner>>(code == Codes::PACK_WINNER_EVENT ? "[" + content + "]" : content);
            turn.reset();
            if (onWinners) onWinners();
            return;
    }
}

// A seat without cards was not in the deal and leaves no trace in departed. An unknown position is
// ignored.
void TablePlayer::Depart(int position) {
    const auto seat = seats.find(position);
    if (seat == seats.end()) return;
    if (!seat->second.cards.empty()) departed[position] = seat->second;
    seats.erase(seat);
}

void TablePlayer::StartHand(const std::vector<PhotonUserData>& players) {
    screen = Screen::Hand;
    state_.clear();
    seats.clear();
    turn.reset();
    for (const PhotonUserData& player : players) {
        if (player.ActorNr == ActorNumber()) position = player.Position;
        // Bots share one profile in the room's properties, while each human carries their own.
        const RoomValue text = player.IsBot
                                   ? Client().RoomProperty(TableProperties::kBotProperties)
                                   : Client().FindPlayer(player.ActorNr)->properties[TableProperties::kProfile];
        const JsonValue profile = JsonValue::Parse(text.Text());
        const Decimal chips = (profile["Score"].ToDecimal() - profile["Difference"].ToDecimal()).Truncate();
        seats[player.Position] = {.actor = player.ActorNr, .userId = player.UserId, .chips = chips, .active = true};
    }
}

void TablePlayer::Rebuild(const GuestGameRecord& snapshot) {
    screen = Screen::Hand;
    state_.clear();
    seats.clear();
    turn.reset();
    // Reset so that a snapshot that does not list this player can be told apart below.
    position = -1;
    for (const UserData& entry : snapshot.UserData) {
        if (entry.ActorNr == ActorNumber()) position = entry.Position;
        const ActorDetail& detail = entry.ActorDetail;
        // The -1 says that no last stake is known. The stakes before the snapshot were not
        // followed, so staked stays empty and TakeStake leaves it alone.
        seats[entry.Position] = {entry.ActorNr,
                                 detail.UserId,
                                 entry.Score - entry.Difference,
                                 -1,
                                 entry.Cards,
                                 detail.PlayerState == PhotonUserData::kActive,
                                 detail.IsCardSeen,
                                 detail.IsBackground};
    }
    Expect(position >= 0 || seats.empty(), "a snapshot without its receiver");
}

void TablePlayer::BeginTurn(const PhotonUserData& record) {
    const QString state = "turn " + QString::number(record.Position);
    // The checks stop at the first failure, so a turn outside a hand does not touch state_. "turn
    // 2" twice in a row is a complaint, while "turn 2", "pack", "turn 2" passes.
    if (!Expect(screen == Screen::Hand, "a turn outside a hand") ||
        !Expect(std::exchange(state_, state) != state, "two turns of one seat with nothing between") ||
        !Expect(seats[record.Position].active, "a turn of a seat that is not in the hand")) {
        return;
    }
    turn = record;
    if (!IsMyTurn()) return;
    // The last allowed blind turn has come, so the cards are looked at before onMyTurn chooses a
    // move.
    if (!Own().seen && record.BlindCount == rules.MaxBlind.toInt()) See();
    if (onMyTurn) onMyTurn();
}

// Seen cards are recorded even in the background, but stakes are dropped there. Any method not
// named here is treated as a stake.
void TablePlayer::OnRemoteCall(const RemoteCall& call) {
    const QString& method = call.method;
    if (method == RemoteCalls::kPlayerCardSee) {
        seats[call.arguments.at(0).AsNumber().value()].seen = true;
    } else if (method == RemoteCalls::kSideShowAccept) {
        Announce(kComparison, Codes::SIDE_SHOW_ACCEPT, SideShowData{asker_, asked_});
    } else if (method != RemoteCalls::kSideShowReject && method != RemoteCalls::kPlayerMessage && !inBackground) {
        PlayStake(call);
    }
    ScriptedClient::OnRemoteCall(call);
}

// Uses up the turn, so a second stake for the same turn finds none and gives null. A stake of 50
// from a seat with 30 chips pays 30, yet lastStake becomes 50.
TablePlayer::Seat* TablePlayer::TakeStake(const Decimal& stake) {
    if (!turn) return nullptr;
    Seat& seat = seats[std::exchange(turn, std::nullopt)->Position];
    const Decimal paid = std::min(stake, seat.chips);
    seat.chips -= paid;
    if (seat.staked) *seat.staked += paid;
    seat.lastStake = stake;
    return &seat;
}

void TablePlayer::PlayStake(const RemoteCall& call) {
    const QString stake = call.arguments.at(0).Text();
    const Seat* seat = TakeStake(Decimal::Parse(stake));
    if (!seat) return;
    ChaalModel report{seat->userId, stake, ChaalModel::StatusOf(seat->seen ? ChaalType::SEEN : ChaalType::BLIND)};
    if (call.method == RemoteCalls::kPlayChaal) return Announce(kFlight, Codes::CHAAL_EVENT, report);
    if (call.method == RemoteCalls::kShowPlayer) return Announce(kFlight, Codes::SHOW_EVENT, report);

    // Takes the place of "turn N", so the same seat may get its turn again after a side show or a
    // hammer without a complaint.
    state_ = call.method;
    asker_ = call.arguments.at(2).AsNumber().value();
    asked_ = call.arguments.at(3).AsNumber().value();
    if (call.method == RemoteCalls::kHammerPlayer) {
        Announce(kFlight, Codes::HAMMER_CHAAL, report);
        return Announce(kFlight + kComparison, Codes::HAMMER_RESULT, SideShowData{asker_, asked_});
    }
    Announce(kFlight, Codes::SIDE_SHOW_EVENT, report);
    if (asked_ == position && onSideShowAsked) onSideShowAsked();
}

// Of all clients at the table one must report, and each works out alone who it is: the lowest seat
// with a positive actor that is not in the background. If seat 0 has actor 0 and seat 1 is in the
// background, seat 3 reports. This is decided now, not when the delay ends.
template <class Payload>
void TablePlayer::Announce(backend::Millis delay, std::uint8_t code, Payload payload) {
    const auto announcer = std::ranges::find_if(
        seats, [](const auto& entry) { return entry.second.actor > 0 && !entry.second.background; });
    if (announces && announcer != seats.end() && announcer->first == position) {
        After(delay, [this, code, payload] { Raise(code, payload); });
    }
}

bool TablePlayer::Expect(bool condition, const char* complaint) {
    if (!condition) complaints.append(complaint);
    return condition;
}
