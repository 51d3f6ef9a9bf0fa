#pragma once

#include <functional>
#include <map>
#include <memory>

#include "backend/rooms/Connection.h"
#include "backend/rooms/RoomPlugin.h"

namespace backend {

// The people in one room and what passes between them. Without a plugin it simply relays.
class Room final : public RoomHost {
public:
    // Asked, from a timer, to take an actor out of the room.
    using Expel = std::function<void(Room& room, int actor)>;

    struct Setup {
        std::uint64_t serial = 0;  // older rooms have lower ones
        RoomAddress address;
        QString gameVersion;
        RoomOptions options;
    };

    Room(Setup setup, Scheduler& scheduler, Expel expel);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    // False when the factory will not have this room.
    bool Adopt(RoomPluginFactory& factory);

    std::uint64_t Serial() const { return setup_.serial; }
    const QString& GameVersion() const { return setup_.gameVersion; }
    int MaxPlayers() const { return setup_.options.maxPlayers; }
    bool IsEmpty() const { return members_.empty(); }
    bool IsFull() const;
    // Whether one who leaves may keep the place for a while. A plugin's room takes a leave as final.
    bool KeepsLeavers() const { return !plugin_ && setup_.options.playerTtlMs > 0; }
    RoomProperties LobbyProperties() const;
    std::optional<QString> RefusalOf(const QString& userId) const;

    int NewActorNumber() { return ++lastActor_; }
    void Join(int actor, Connection& connection, RoomProperties properties);
    void Return(int actor, Connection& connection, RoomProperties properties);
    void Drop(int actor);
    void Leave(int actor);

    // These throw a Refusal for what the actor may not do.
    void Receive(int actor, const frames::Raise& raise);
    void Receive(int actor, const frames::Call& call);
    void Receive(int actor, const frames::SetPlayer& write);
    void Receive(int actor, const frames::SetRoom& write);

    const RoomAddress& Address() const override { return setup_.address; }
    const RoomProperties& Properties() const override { return setup_.options.properties; }
    const Actor* FindActor(int number) const override;
    Audience Everyone() const override { return EveryoneBut(kNoActor); }
    Audience EveryoneBut(int actor) const override;
    void Send(const Audience& audience, const RaisedEvent& event) override;
    void Send(const Audience& audience, const RemoteCall& call) override;
    void Refuse(int actor, const QString& reason) override;
    void SetProperties(const RoomProperties& changes) override;
    void SetActorProperties(int actor, const RoomProperties& changes) override;
    void Remove(int actor) override;

private:
    struct Member {
        Actor actor;
        Connection* connection = nullptr;
        Timer removal;
    };

    void Seat(Member& member, Connection& connection, RoomProperties properties, bool created);
    void RemoveAfter(Member& member, Millis delay);
    void ReplaceAbsentMaster();
    Audience Resolve(Receivers receivers, int sender) const;
    void Broadcast(const Audience& audience, const frames::FromServer& frame);
    void Notify(void (RoomPlugin::*hook)(const Actor&), const Actor& actor);

    Setup setup_;
    Scheduler& scheduler_;
    Expel expel_;
    std::map<int, Member> members_;
    int lastActor_ = 0;
    int master_ = kNoActor;
    std::unique_ptr<RoomPlugin> plugin_;
};

}  // namespace backend
