#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/rooms/Presence.h"

namespace backend {

// A person in a room. Bots are the plugin's own affair: they are no actors, and so take no place from anybody.
struct Actor {
    int number = kNoActor;
    QString userId;
    bool connected = true;
    RoomProperties properties;
};

// Actor numbers. Those that name nobody connected are passed over.
using Audience = std::vector<int>;

// A room as its plugin sees it. A frame is encoded once, however many receive it. Nothing here calls back into the
// plugin.
class RoomHost {
public:
    virtual const RoomAddress& Address() const = 0;
    virtual const RoomProperties& Properties() const = 0;
    virtual const Actor* FindActor(int number) const = 0;
    virtual Audience Everyone() const = 0;
    virtual Audience EveryoneBut(int actor) const = 0;

    // An event's sender is the server unless it says otherwise.
    virtual void Send(const Audience& audience, const RaisedEvent& event) = 0;
    // Never to the call's sender, which has run it already.
    virtual void Send(const Audience& audience, const RemoteCall& call) = 0;
    // An error frame.
    virtual void Refuse(int actor, const QString& reason) = 0;

    // Everyone is told of these.
    virtual void SetProperties(const RoomProperties& changes) = 0;
    virtual void SetActorProperties(int actor, const RoomProperties& changes) = 0;

    // Puts the actor out once the running hook or timer has returned; OnLeave follows. A connected client finds itself
    // back at the master server.
    virtual void Remove(int actor) = 0;

protected:
    ~RoomHost() = default;
};

// Runs the game of one room. It is destroyed, with the room, after the last actor's OnLeave, or without any OnLeave
// when the server stops.
class RoomPlugin {
public:
    virtual ~RoomPlugin() = default;

    // The most people that the room holds, whatever its creator asked for.
    virtual int Capacity() const = 0;
    // Why this user may not enter. A random join asks this of many rooms, and passes over those that refuse.
    virtual std::optional<QString> Refusal(const QString& /*userId*/) { return std::nullopt; }

    // The actor's client has been told that it is in the room.
    virtual void OnJoin(const Actor& actor) = 0;
    // The actor is no longer in the room.
    virtual void OnLeave(const Actor& actor) = 0;
    // The connection was lost. The actor stays until it returns or the plugin removes it.
    virtual void OnDrop(const Actor& actor) = 0;
    // A dropped actor joined again, from a client that knows nothing of the game so far.
    virtual void OnReturn(const Actor& actor) = 0;

    // Nothing reaches another client unless the plugin sends it on.
    virtual void OnEvent(const Actor& actor, const RaisedEvent& event) = 0;
    virtual void OnRemoteCall(const Actor& actor, const RemoteCall& call) = 0;

    // What a user brings along (before OnJoin or OnReturn) or writes later, before anyone sees it: the plugin may read
    // and change it. No client can write the properties of a room that has a plugin.
    virtual void OnPropertyWrite(const QString& /*userId*/, RoomProperties& /*changes*/) {}
};

class RoomPluginFactory {
public:
    virtual ~RoomPluginFactory() = default;

    // The name by which room options ask for it.
    virtual QString Name() const = 0;
    // Every room of such a lobby gets the plugin, asked for or not, so that no player can pose as its dealer.
    virtual bool Serves(const QString& lobby) const = 0;
    // Null refuses the room.
    virtual std::unique_ptr<RoomPlugin> Create(RoomHost& room) = 0;
};

}  // namespace backend
