/*
 * Records which actor sits at which of the seven global positions and turns those positions into
 * this client's seat views. SetOffset comes first, since it fixes how far the table is turned;
 * lookups by global position then go through ToLocal and SeatAt. Players enter through Occupy,
 * which fills Occupants and PosIDDic together, while ActiveSet holds the positions still in the
 * hand and drives the search for the next turn. A missing offset or a position off the table is
 * logged, but a taken position throws.
 */
#include "table/seats/PlayerContainer.h"

#include "platform/engine/LogInk.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"

namespace {

bool IsAtTable(int position) {
    return position >= 0 && position < PlayerContainer::kSeats;
}

// The operation goes on afterwards, so these are lines for the developer rather than errors.
void Complain(const QString& operation, const QString& complaint) {
    Log::Debug(Log::Ink::Red, operation + "!!!!!!!!" + complaint);
}

void CheckPosition(const char* operation, int position) {
    if (!IsAtTable(position)) Complain(operation, "Please input valid value");
}

}  // namespace

// A wrong number of views is logged and kept, which is why SeatAt checks against the real size of
// Players and not against kSeats.
PlayerContainer::PlayerContainer(Seats players) : Players(std::move(players)) {
    if (Players.size() != kSeats) Complain("PlayerContainer", "Please input proper length array");
}

void PlayerContainer::SetOffset(int offset) {
    Log::Debug("User_Position!!!!!!!!" + QString::number(offset));
    // Must be set before the loop, because Get works out the view from it. With an offset of 2,
    // position 2 maps to Players[0], position 0 to Players[2] and position 3 to Players[6].
    Offset = offset;
    PlayerPosMap.clear();
    Occupants.clear();
    for (int position = 0; position < std::ssize(Players); ++position) {
        if (const PlayerController* seat = Get(position)) PlayerPosMap[seat] = position;
    }
}

// Leaves the container without an offset, so SetOffset has to run again before positions are
// looked up.
void PlayerContainer::Reset() {
    Offset = kNoPosition;
    Occupants.clear();
    ActiveSet.clear();
    PosIDDic.clear();
}

Ref<PlayerController> PlayerContainer::Get(int GlobalPosition) const {
    CheckOffset("Get");
    Log::Debug("Player Position From Server " + QString::number(GlobalPosition));
    return SeatAt(ToLocal(GlobalPosition));
}

Ref<PlayerController> PlayerContainer::GetPlayerUsingLocal(int LocalPosition) const {
    CheckOffset("GetPlayerUsingLocal");
    return SeatAt(LocalPosition);
}

int PlayerContainer::GetLocalPosition(int GlobalPosition) const {
    CheckOffset("GetLocalPosition");
    return ToLocal(GlobalPosition);
}

// Answers from the map that SetOffset built. Null views are not entered there, so a null
// Controller gives kNoPosition.
int PlayerContainer::GetPosUsingPlayer(const PlayerController* Controller) const {
    const auto found = PlayerPosMap.find(Controller);
    return found == PlayerPosMap.end() ? kNoPosition : found->second;
}

// Includes packed players and guests, in ascending global position, which is the order of the map.
PlayerContainer::Seats PlayerContainer::GetAllPlayers() const {
    Seats seats;
    for (const auto& [position, actor] : Occupants) seats.push_back(Get(position));
    return seats;
}

PlayerContainer::Seats PlayerContainer::GetActivePlayers() const {
    Seats seats;
    for (int position : ActiveSet) seats.push_back(Get(position));
    return seats;
}

std::map<int, Ref<PlayerController>> PlayerContainer::GetActivePlayersWithPos() const {
    std::map<int, Ref<PlayerController>> seats;
    for (int position : ActiveSet) seats[position] = Get(position);
    return seats;
}

Ref<PlayerController> PlayerContainer::GetUsingID(int ID) const {
    const int position = GetPosUsingID(ID);
    return position == kNoPosition ? nullptr : Get(position);
}

// The map is keyed by position, so the ID is found by a linear search. Should an ID sit at two
// positions, the lower one is returned.
int PlayerContainer::GetPosUsingID(int ID) const {
    const auto found = std::ranges::find(PosIDDic, ID, &std::pair<const int, int>::second);
    return found == PosIDDic.end() ? kNoPosition : found->first;
}

// Looks among the active seats alone: a dealer who has packed is not found, and the result is then
// null.
Ref<PlayerController> PlayerContainer::GetDealer() const {
    for (const auto& seat : GetActivePlayers()) {
        if (seat->IsDealer) return seat;
    }
    return nullptr;
}

// The lowest free global position. Packed players and guests count as seated; a full table gives
// kNoPosition.
int PlayerContainer::GetEmptySlot() const {
    for (int position = 0; position < kSeats; ++position) {
        if (!Occupants.contains(position)) return position;
    }
    return kNoPosition;
}

bool PlayerContainer::ContainsPhotonID(int PhotonID) const {
    return std::ranges::any_of(Occupants, [PhotonID](const auto& occupant) { return occupant.second == PhotonID; });
}

void PlayerContainer::AddActivePlayer(int Position, int ID) {
    if (Occupy("AddActivePlayer", Position, ID)) ActiveSet.insert(Position);
}

void PlayerContainer::Enable(int Position, int ID) {
    if (Occupy("Enable", Position, ID)) ActiveSet.insert(Position);
}

// Seated but left out of ActiveSet, so FindPreviousPlayer passes over the position.
void PlayerContainer::AddPackPlayer(int Position, int ID) {
    Occupy("AddPackPlayer", Position, ID);
}

void PlayerContainer::AddGuestPlayer(int Position, int ID) {
    Occupy("AddGuestPlayer", Position, ID);
}

// The player stays in Occupants and PosIDDic, so the seat remains taken until RemovePlayer.
void PlayerContainer::PackPlayer(int Position) {
    CheckOffset("PackPlayer");
    CheckPosition("PackPlayer", Position);
    ActiveSet.erase(Position);
}

void PlayerContainer::RemovePlayer(int Position) {
    CheckOffset("RemovePlayer");
    CheckPosition("RemovePlayer", Position);
    ActiveSet.erase(Position);
    Occupants.erase(Position);
    PosIDDic.erase(Position);
}

int PlayerContainer::FindPreviousPlayer(int CurrentPosition) const {
    // An empty set has no last element to wrap round to, so it must be ruled out first.
    if (ActiveSet.empty()) return kNoPosition;
    // With 1, 4 and 6 active, 4 leads to 1, 5 leads to 4, and 1 wraps round to 6. The current
    // position need not be active itself, so this still works for a player who has just packed. If
    // 4 alone is active, 4 leads back to 4.
    const auto notBelow = ActiveSet.lower_bound(CurrentPosition);
    return notBelow == ActiveSet.begin() ? *ActiveSet.rbegin() : *std::prev(notBelow);
}

bool PlayerContainer::isValidUser() const {
    const RoomClient& room = Service<RoomClient>();
    for (const auto& [position, actor] : Occupants) {
        const Ref<PlayerController> seat = Get(position);
        // The map runs in ascending position, so the first attentive human decides for everyone.
        // With a bot at 0, a player in the background at 2 and a human at 5, the client of the
        // actor at 5 gets true and the others get false.
        if (!seat->IsBot && !seat->InBackground) return actor == room.LocalPlayer().actor;
    }
    return room.IsMasterClient();
}

int PlayerContainer::ToLocal(int globalPosition) const {
    // Adding kSeats keeps the dividend from going negative, as % takes the sign of the dividend.
    // With offset 2, position 5 gives (2 - 5 + 7) % 7 = 4; without the addition it would be -3.
    return IsAtTable(globalPosition) ? (Offset - globalPosition + kSeats) % kSeats : kNoPosition;
}

Ref<PlayerController> PlayerContainer::SeatAt(int localPosition) const {
    return localPosition >= 0 && localPosition < std::ssize(Players) ? Players[localPosition] : nullptr;
}

bool PlayerContainer::Occupy(const char* operation, int position, int id) {
    CheckOffset(operation);
    CheckPosition(operation, position);
    if (!IsAtTable(position)) return false;
    // emplace does not overwrite. The throw comes before PosIDDic and ActiveSet are touched, so a
    // refused player leaves the container as it was.
    if (!Occupants.emplace(position, id).second) {
        throw std::invalid_argument("Position " + std::to_string(position) + " is already taken");
    }
    PosIDDic[position] = id;
    return true;
}

void PlayerContainer::CheckOffset(const char* operation) const {
    if (Offset == kNoPosition) Complain(operation, "Please set offset first");
}
