/*
 * Simulates one player of a crowd, driven by the events of its room and a single timer. Once
 * connected it gets a practice profile, attaches that to the player and joins the room of its
 * table; from then on a turn of its own is answered, after a random pause, with a pack or a stake.
 * Guests at a table share the time of the last move, from which the others take the delay until
 * that move reaches them. Moves, hands and delays are added up in the crowd.
 */
#include "Guest.h"

#include "CrowdTransport.h"
#include "foundation/records/JsonUtils.h"
#include "foundation/records/PlayerDataModel.h"
#include "foundation/records/TableName.h"
#include "foundation/records/WebRpcConstants.h"
#include "game/protocol/CardSeenModel.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/TableProperties.h"
#include "game/rules/StakeBounds.h"

namespace {

using namespace std::chrono_literals;
using Codes = PhotonEventCodes;

constexpr int kBoot = 50;
constexpr int kLeastThinkingMs = 500;
constexpr int kMostThinkingMs = 2500;
constexpr auto kStakeFlight = 1s;
// High, so that within a minute most tables settle a hand and many deal the next.
constexpr double kPackChance = 0.6;
// The winner display, with a second to spare.
constexpr auto kLongestPause = 17s;

}  // namespace

// The hook names client_ while that is still being built, which works because the transport calls
// it only from handlers on io, never from its constructor.
Guest::Guest(Crowd& crowd, GuestTable& table, int number)
    : crowd_(crowd),
      table_(table),
      number_(number),
      client_(NewCrowdTransport(
                  crowd.io, [this] { client_.Dispatch(); }, QString::fromStdString(table.home.to_string())),
              {.serverAddress = crowd.serverAddress}),
      timer_(crowd.io) {
    client_.AddListener(*this);
    client_.AddEventListener(*this);
}

void Guest::ArriveAfter(Clock::duration delay) {
    After(delay, [this] { client_.Connect("v2"); });
}

// Any event of the room renews lastEvent_, so a guest that packed early still passes while the
// others play on.
bool Guest::HasPlayedThroughout() const {
    return played_ && !refused_ && client_.InRoom() && Clock::now() - lastEvent_ < kLongestPause;
}

// One timer serves all, so a new action replaces one still pending, whose wait ends with an error
// and does nothing.
void Guest::After(Clock::duration delay, std::function<void()> action) {
    timer_.expires_after(delay);
    timer_.async_wait([action = std::move(action)](boost::system::error_code error) {
        if (!error) action();
    });
}

// For practice, because ten thousand password hashes are meant to take many minutes.
void Guest::OnConnectedToMaster() {
    client_.WebRpc(WebRpcConstants::CREATE_PROFILE,
                   {{"UserType", "Practice"}, {"DeviceId", QString("guest-%1").arg(number_)}});
}

void Guest::OnWebRpcResponse(const WebRpcResponse& response) {
    PlayerDataModel profile;
    // An empty list of users makes at() throw here, before a guest without a profile could go on
    // to the room.
    profile.SaveFromUserResponse(Json::Read<std::vector<JsonUtils::UserPojo>>(response.text).at(0));
    client_.SetPlayerProperties({{TableProperties::kProfile, Json::Write(profile)}});
    client_.JoinOrCreateRoom(table_.room, {}, {TableName::NORMAL_TABLE + QString::number(kBoot) + "Practice"});
}

void Guest::OnRaisedEvent(const RaisedEvent& event) {
    lastEvent_ = Clock::now();
    switch (event.code) {
        case Codes::NORMAL_PLAYER_START:
            unpacked_.clear();
            lastStake_ = -1;
            for (const auto& player : Json::Read<std::vector<PhotonUserData>>(event.content.Text())) {
                unpacked_.insert(player.Position);
                if (player.UserId == client_.UserId()) position_ = player.Position;
            }
            return;
        case Codes::TURN_EVENT:
            return Think(Json::Read<PhotonUserData>(event.content.Text()));
        case Codes::PACK_EVENT: {
            const auto packed = Json::Read<PhotonUserData>(event.content.Text());
            // Only a guest's move sets the table's lastMove, so a bot's pack would be timed
            // against an older move. The guest's own pack is left out too, as it has not come from
            // another.
            if (!packed.IsBot && packed.Position != position_) NoteArrival();
            unpacked_.erase(packed.Position);
            return;
        }
        case Codes::PACK_WINNER_EVENT:
        case Codes::MAX_POT_WINNER_EVENT:
            // The last to move wins without a turn when all the others pack.
            played_ = played_ || unpacked_.contains(position_);
            // Each guest that gets this event comes through here, but just the master client adds
            // 1, so that a table's hand is counted once.
            crowd_.hands += client_.IsMasterClient();
            return;
        case Codes::FOREGROUND_PLAYER:  // the answer to a bad move
            refused_ = true;
            return;
    }
}

void Guest::OnRemoteCall(const RemoteCall& call) {
    const bool isStake = call.method == RemoteCalls::kPlayChaal || call.method == RemoteCalls::kShowPlayer;
    if (isStake && call.sender != client_.LocalPlayer().actor) NoteArrival();
}

void Guest::NoteArrival() {
    crowd_.delays.push_back(Clock::now() - table_.lastMove);
}

void Guest::Think(const PhotonUserData& turn) {
    if (turn.UserId != client_.UserId()) return;
    const int thinking = std::uniform_int_distribution(kLeastThinkingMs, kMostThinkingMs)(crowd_.random);
    After(std::chrono::milliseconds(thinking), [this, turn] { Move(turn); });
}

void Guest::Move(const PhotonUserData& turn) {
    played_ = true;
    ++crowd_.moves;
    // Noted before anything is sent, so that the delay which the others record covers the whole
    // way.
    table_.lastMove = Clock::now();
    if (std::bernoulli_distribution(kPackChance)(crowd_.random)) {
        client_.RaiseEvent(Codes::USER_PACK_EVENT, Json::Write(turn));
    } else {
        Stake(turn);
    }
}

// Blind the first time, and seen from then on.
void Guest::Stake(const PhotonUserData& turn) {
    const ChaalType type = turn.BlindCount > 0 ? ChaalType::SEEN : ChaalType::BLIND;
    const int kind = static_cast<int>(type);
    if (type == ChaalType::SEEN && !turn.IsCardSeen) client_.CallRemote(RemoteCalls::kPlayerCardSee, {position_});

    constexpr int kAmpleChips = 10'000;
    StakeSituation situation{.ownKind = kind, .chips = kAmpleChips, .ownPreviousStake = lastStake_, .boot = kBoot};
    if (!turn.ChalValue.isEmpty()) {
        situation.previousKind = turn.LastChalStatus == ChaalModel::StatusOf(ChaalType::SEEN);
        situation.previousStake = Decimal::Parse(turn.ChalValue);
    }
    // Kept for the next turn, where it goes in as ownPreviousStake; the start of a hand sets it
    // back to -1.
    lastStake_ = StakeBounds::For(situation).minimum;

    const bool show = unpacked_.size() == 2;
    if (show) {
        // With positions 2 and 5 left, a guest at 5 takes the first, 2, and a guest at 2 takes the
        // last, 5.
        const int rival = *unpacked_.begin() == position_ ? *unpacked_.rbegin() : *unpacked_.begin();
        client_.CallRemote(RemoteCalls::kShowPlayer, {lastStake_.ToString(), kind, position_, rival});
    } else {
        client_.CallRemote(RemoteCalls::kPlayChaal, {lastStake_.ToString(), kind});
    }
    // The event follows the call by a second. Delays are taken at the call, in OnRemoteCall, so
    // this second is not in them.
    After(kStakeFlight, [this, show, type] {
        const ChaalModel report{client_.UserId(), lastStake_.ToString(), ChaalModel::StatusOf(type)};
        client_.RaiseEvent(show ? Codes::SHOW_EVENT : Codes::CHAAL_EVENT, Json::Write(report));
        if (!show) client_.RaiseEvent(Codes::DUMMY_EVENT, Json::Write(CardSeenModel{"0"}));
    });
}
