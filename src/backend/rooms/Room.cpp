/*
 * Seats people in one room, keyed by actor number, and passes frames between them. Join and Return
 * meet in Seat; a lost connection goes through Drop, which keeps the member, and Leave takes it
 * out for good. Timed removals do not touch the members themselves but go through the expel
 * callback. Client frames come in by Receive, which hands them to the plugin if there is one and
 * otherwise relays them. Nearly all that goes out passes through Broadcast, which skips members
 * without a connection.
 */
#include "backend/rooms/Room.h"

#include <algorithm>

#include "backend/rooms/Refusal.h"
#include "backend/runtime/Guarded.h"

namespace backend {
namespace {

// Even a room "without a limit" has one.
constexpr int kLargestRoom = 64;
constexpr Millis kLongestAbsence{60'000};

RoomPlayer PlayerOf(const Actor& actor) {
    return {actor.number, actor.properties, !actor.connected};
}

}  // namespace

Room::Room(Setup setup, Scheduler& scheduler, Expel expel)
    : setup_(std::move(setup)), scheduler_(scheduler), expel_(std::move(expel)) {
    // A request for 100 places becomes 64 and a negative one becomes 0, which IsFull reads as "no
    // limit asked" and so as 64 again.
    setup_.options.maxPlayers = std::clamp(setup_.options.maxPlayers, 0, kLargestRoom);
}

bool Room::Adopt(RoomPluginFactory& factory) {
    plugin_ = factory.Create(*this);
    // This comes after the constructor's clamp, so it replaces the creator's figure outright.
    if (plugin_) setup_.options.maxPlayers = plugin_->Capacity();
    return plugin_ != nullptr;
}

bool Room::IsFull() const {
    return std::ssize(members_) >= (MaxPlayers() > 0 ? MaxPlayers() : kLargestRoom);
}

RoomProperties Room::LobbyProperties() const {
    RoomProperties visible;
    for (const QString& key : setup_.options.lobbyProperties) visible.insert(key, Properties().value(key));
    return visible;
}

std::optional<QString> Room::RefusalOf(const QString& userId) const {
    return plugin_ ? plugin_->Refusal(userId) : std::nullopt;
}

void Room::Join(int actor, Connection& connection, RoomProperties properties) {
    // Read before members_[actor] inserts the newcomer; after that the map is never empty and
    // nobody would be told that they created the room.
    const bool created = members_.empty();
    Member& member = members_[actor];
    member.actor = {.number = actor, .userId = connection.userId};
    Seat(member, connection, std::move(properties), created);
    Notify(&RoomPlugin::OnJoin, member.actor);
}

void Room::Return(int actor, Connection& connection, RoomProperties properties) {
    Member& member = members_.at(actor);
    // The timer that Drop may have set would otherwise still expel the actor after its return. The
    // actor must still be a member, since at() throws for an unknown number.
    member.removal.Cancel();
    Seat(member, connection, std::move(properties), false);
    Notify(&RoomPlugin::OnReturn, member.actor);
}

void Room::Seat(Member& member, Connection& connection, RoomProperties properties, bool created) {
    Actor& actor = member.actor;
    // When the plugin fails over the properties, none of them are taken, so nothing half-checked
    // is shown to the others.
    if (plugin_ && !Guarded("a room plugin", [&] { plugin_->OnPropertyWrite(actor.userId, properties); })) {
        properties.clear();
    }
    // One who returns with properties starts afresh from them; one who brings none keeps those
    // from before.
    if (!properties.isEmpty()) actor.properties.clear();
    MergeProperties(actor.properties, properties);
    actor.connected = true;
    member.connection = &connection;
    // Nobody else needs a MasterChanged here: master_ is kNoActor only while no member is
    // connected, and the newcomer reads the new value in the Joined frame.
    if (master_ == kNoActor) master_ = actor.number;

    frames::Joined joined{Address().name, Address().lobby, created, actor.number, master_, MaxPlayers(), Properties()};
    // The newcomer is already in members_, so the list includes it, along with members whose
    // connection is lost.
    for (const auto& [number, each] : members_) joined.players.push_back(PlayerOf(each.actor));
    connection.Send(std::move(joined));
    Broadcast(EveryoneBut(actor.number), frames::PlayerJoined{PlayerOf(actor)});
}

void Room::Drop(int actor) {
    Member& member = members_.at(actor);
    member.connection = nullptr;
    member.actor.connected = false;
    // With a plugin no timer starts, and the seat stays until the plugin calls Remove. Otherwise a
    // playerTtlMs of 90000 is cut to 60 s, and 0 still goes through the scheduler, so Drop itself
    // never erases a member.
    if (!plugin_) RemoveAfter(member, std::min(Millis(setup_.options.playerTtlMs), kLongestAbsence));
    // If the place is not kept, the others hear nothing yet; the frame that Leave sends tells
    // them.
    if (plugin_ || KeepsLeavers()) Broadcast(Everyone(), frames::PlayerLeft{actor, true});
    ReplaceAbsentMaster();
    Notify(&RoomPlugin::OnDrop, member.actor);
}

void Room::Leave(int actor) {
    // Extracting takes the actor out of the broadcast and of the choice of master, yet keeps its
    // data alive for OnLeave. The actor must be a member, for an empty node has no mapped value.
    const auto gone = members_.extract(actor);
    if (Connection* connection = gone.mapped().connection) {
        connection->lastRoom = Address().name;
        connection->Send(frames::Left{});
    }
    Broadcast(Everyone(), frames::PlayerLeft{actor, false});
    ReplaceAbsentMaster();
    Notify(&RoomPlugin::OnLeave, gone.mapped().actor);
}

void Room::Remove(int actor) {
    // Even an immediate removal waits for the scheduler, so a plugin may call this from a hook
    // without the members changing under it. An actor already gone is ignored.
    if (const auto found = members_.find(actor); found != members_.end()) RemoveAfter(found->second, Millis::zero());
}

void Room::RemoveAfter(Member& member, Millis delay) {
    // The copy outlives the room, which ends with its last actor.
    member.removal =
        scheduler_.After(delay, [this, expel = expel_, actor = member.actor.number] { expel(*this, actor); });
}

// The role passes to the connected member with the lowest number: if 1 drops while 2 is absent and
// 3 is connected, 3 becomes master. When 1 comes back, 3 keeps the role.
void Room::ReplaceAbsentMaster() {
    if (const Actor* master = FindActor(master_); master && master->connected) return;
    const auto next = std::ranges::find_if(members_, [](const auto& entry) { return entry.second.actor.connected; });
    master_ = next == members_.end() ? kNoActor : next->first;
    Broadcast(Everyone(), frames::MasterChanged{master_});
}

void Room::Notify(void (RoomPlugin::*hook)(const Actor&), const Actor& actor) {
    // Callers do this last, so the hook finds members, master and sent frames already settled.
    if (plugin_) Guarded("a room plugin", [&] { (*plugin_.*hook)(actor); });
}

void Room::Receive(int actor, const frames::Raise& raise) {
    const RaisedEvent event{raise.code, raise.content, actor};
    // The receivers the client named count only without a plugin. This call is not wrapped in
    // Guarded, so what the plugin throws reaches the caller of Receive.
    if (plugin_) return plugin_->OnEvent(*FindActor(actor), event);
    Send(Resolve(raise.receivers, actor), event);
}

void Room::Receive(int actor, const frames::Call& frame) {
    const RemoteCall call{frame.method, frame.arguments, actor};
    if (plugin_) return plugin_->OnRemoteCall(*FindActor(actor), call);
    Send(Resolve(frame.receivers, actor), call);
}

void Room::Receive(int actor, const frames::SetPlayer& write) {
    const Actor& writer = *FindActor(actor);
    // The bound is checked on what the client wrote, before the plugin gets its own copy to
    // change.
    RequireBounded(writer.properties, write.changes);
    RoomProperties changes = write.changes;
    if (plugin_) plugin_->OnPropertyWrite(writer.userId, changes);
    SetActorProperties(actor, changes);
}

void Room::Receive(int, const frames::SetRoom& write) {
    Require(!plugin_, RoomErrorCode::NotAllowed, "Only the server writes this room's properties");
    RequireBounded(Properties(), write.changes);
    SetProperties(write.changes);
}

const Actor* Room::FindActor(int number) const {
    const auto found = members_.find(number);
    return found == members_.end() ? nullptr : &found->second.actor;
}

Audience Room::EveryoneBut(int actor) const {
    Audience audience;
    for (const auto& [number, member] : members_) {
        if (number != actor) audience.push_back(number);
    }
    return audience;
}

// The result may hold kNoActor when there is no master, or members who are absent; Broadcast
// passes over both.
Audience Room::Resolve(Receivers receivers, int sender) const {
    if (receivers == Receivers::MasterClient) return {master_};
    return receivers == Receivers::All ? Everyone() : EveryoneBut(sender);
}

void Room::Send(const Audience& audience, const RaisedEvent& event) {
    Broadcast(audience, frames::Event{event.code, event.content, event.sender});
}

void Room::Send(const Audience& audience, const RemoteCall& call) {
    Audience others = audience;
    // With members 1, 2 and 3, an event that 2 raises for Receivers::All goes to all three, but a
    // call goes only to 1 and 3.
    std::erase(others, call.sender);
    Broadcast(others, frames::Called{call.method, call.arguments, call.sender});
}

void Room::Refuse(int actor, const QString& reason) {
    Broadcast({actor}, frames::Error{{RoomErrorCode::NotAllowed, reason}});
}

void Room::SetProperties(const RoomProperties& changes) {
    MergeProperties(setup_.options.properties, changes);
    Broadcast(Everyone(), frames::RoomChanged{changes});
}

void Room::SetActorProperties(int actor, const RoomProperties& changes) {
    const auto found = members_.find(actor);
    // A plugin may have emptied the changes, and then no frame is sent.
    if (found == members_.end() || changes.isEmpty()) return;
    MergeProperties(found->second.actor.properties, changes);
    Broadcast(Everyone(), frames::PlayerChanged{actor, changes});
}

void Room::Broadcast(const Audience& audience, const frames::FromServer& frame) {
    QByteArray encoded;
    for (const int actor : audience) {
        const auto found = members_.find(actor);
        if (found == members_.end() || !found->second.connection) continue;
        // Encoding waits for the first connected receiver, so an audience with nobody connected
        // costs nothing, and the rest share the same bytes.
        if (encoded.isEmpty()) encoded = frames::EncodeFromServer(frame);
        found->second.connection->Send(encoded);
    }
}

}  // namespace backend
