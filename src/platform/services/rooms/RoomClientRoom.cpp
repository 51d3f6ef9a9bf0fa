/*
 * Keeps the copy of the joined room, its players and properties, and carries the traffic inside
 * it. Server frames update room_, local_ and others_, and then the listeners are told. Events and
 * remote calls pass through held_, where they wait until a RoomEventListener is registered, and
 * DeliverHeld hands them out oldest first. ForgetRoom clears all of this except the local player's
 * properties.
 */
#include "platform/services/rooms/RoomClient.h"

namespace {

// Several hands' worth. The oldest go first, since every hand starts afresh.
constexpr std::size_t kMaxHeld = 1024;

}  // namespace

std::vector<RoomPlayer> RoomClient::Players() const {
    // Sorting puts the local player in place: local 3 with others 1 and 5 gives 1, 3, 5.
    std::vector<RoomPlayer> players{local_};
    for (const auto& [actor, player] : others_) players.push_back(player);
    std::ranges::sort(players, {}, &RoomPlayer::actor);
    return players;
}

const RoomPlayer* RoomClient::FindPlayer(int actor) const {
    // Outside a room the local player is not found, even by kNoActor.
    if (room_ && actor == local_.actor) return &local_;
    const auto found = others_.find(actor);
    return found == others_.end() ? nullptr : &found->second;
}

void RoomClient::Handle(const frames::PlayerJoined& joined) {
    if (!room_) return;
    others_[joined.player.actor] = joined.player;
    listeners_.Call(&RoomListener::OnPlayerConnected, joined.player);
}

void RoomClient::Handle(const frames::PlayerLeft& left) {
    const auto found = others_.find(left.actor);
    if (found == others_.end()) return;
    found->second.inactive = left.inactive;
    // Copied before the erase, which would destroy the entry. An inactive player stays in others_
    // with the flag set.
    const RoomPlayer player = found->second;
    if (!left.inactive) others_.erase(found);
    listeners_.Call(&RoomListener::OnPlayerDisconnected, player);
}

void RoomClient::Handle(const frames::MasterChanged& changed) {
    const RoomPlayer* master = FindPlayer(changed.actor);
    if (!master) return;
    // A player is only found while room_ is set, since ForgetRoom clears others_ along with it.
    room_->masterActor = changed.actor;
    // The copy outlasts a listener that leaves the room and so empties others_.
    listeners_.Call(&RoomListener::OnMasterClientSwitched, RoomPlayer(*master));
}

void RoomClient::SetPlayerProperties(const RoomProperties& changes, bool webForward) {
    // Takes effect here at once. Outside a room nothing is sent, and the next join carries the
    // merged values.
    MergeProperties(local_.properties, changes);
    // A join under way left with the older values.
    if (InRoom() || state_ == RoomClientState::Joining) Send(frames::SetPlayer{changes, webForward});
}

void RoomClient::Handle(const frames::PlayerChanged& changed) {
    if (!FindPlayer(changed.actor)) return;
    // The check above ensures that the index finds an entry and does not create one.
    RoomPlayer& player = changed.actor == local_.actor ? local_ : others_[changed.actor];
    MergeProperties(player.properties, changed.changes);
    listeners_.Call(&RoomListener::OnPlayerPropertiesChanged, RoomPlayer(player), changed.changes);
}

RoomValue RoomClient::RoomProperty(const QString& key) const {
    return room_ ? room_->properties.value(key) : RoomValue();
}

bool RoomClient::SetRoomProperties(const RoomProperties& changes) {
    // The local copy stays as it is until a RoomChanged frame is handled.
    return InRoom() && Send(frames::SetRoom{changes});
}

void RoomClient::Handle(const frames::RoomChanged& changed) {
    if (!room_) return;
    MergeProperties(room_->properties, changed.changes);
    listeners_.Call(&RoomListener::OnRoomPropertiesChanged, changed.changes);
}

bool RoomClient::RaiseEvent(std::uint8_t code, const RoomValue& content, Receivers receivers) {
    return InRoom() && Send(frames::Raise{code, content, receivers});
}

bool RoomClient::CallRemote(const QString& method, std::vector<RoomValue> arguments, Receivers receivers) {
    if (!InRoom() || !Send(frames::Call{method, arguments, receivers})) return false;
    // Others never runs here, and MasterClient only when this client is the master. The local call
    // goes straight to the listeners and is not held when there are none.
    if (receivers == Receivers::All || (receivers == Receivers::MasterClient && IsMasterClient())) {
        Deliver(RemoteCall{method, std::move(arguments), local_.actor});
    }
    return true;
}

void RoomClient::Handle(const frames::Event& event) {
    Hold(RaisedEvent{event.code, event.content, event.sender});
}

void RoomClient::Handle(const frames::Called& call) {
    Hold(RemoteCall{call.method, call.arguments, call.sender});
}

void RoomClient::Hold(Traffic traffic) {
    if (!room_) return;
    // With 1024 waiting, the oldest is dropped to make room, so the queue never grows past the
    // limit.
    if (held_.size() == kMaxHeld) held_.pop_front();
    held_.push_back(std::move(traffic));
    DeliverHeld();
}

void RoomClient::DeliverHeld() {
    // Both conditions are tested anew each round, as a listener may remove itself or leave the
    // room, which clears held_.
    while (!held_.empty() && !eventListeners_.Empty()) {
        // Taken out before delivery, so that a nested call cannot deliver it twice.
        const Traffic traffic = std::move(held_.front());
        held_.pop_front();
        Deliver(traffic);
    }
}

void RoomClient::Deliver(const Traffic& traffic) {
    if (const auto* event = std::get_if<RaisedEvent>(&traffic)) {
        eventListeners_.Call(&RoomEventListener::OnRaisedEvent, *event);
    } else {
        eventListeners_.Call(&RoomEventListener::OnRemoteCall, std::get<RemoteCall>(traffic));
    }
}
