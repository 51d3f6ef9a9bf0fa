#pragma once

#include <QString>
#include <optional>

#include "backend/runtime/PrivateRoomPrefix.h"
#include "platform/services/rooms/wire/RoomTypes.h"

namespace backend {

struct RoomAddress {
    QString name;
    QString lobby;

    bool IsPrivate() const { return lobby.startsWith(u"private_table11"); }
    bool HasPrivateName() const { return name.startsWith(kPrivateRoomPrefix); }
    bool operator==(const RoomAddress&) const = default;
};

struct Whereabouts {
    RoomAddress room;
    bool connected = true;  // false: the connection was lost, and a join of that lobby returns to the kept seat
};

// What the room service knows of users, by user id.
class Presence {
public:
    virtual bool IsOnline(const QString& userId) const = 0;
    // The network address of the user's connection.
    virtual std::optional<QString> AddressOf(const QString& userId) const = 0;
    virtual std::optional<Whereabouts> SeatOf(const QString& userId) const = 0;

    // For a while the user may enter that room, private or not, and a random join of its lobby leads there.
    // A newer invitation replaces the older; entering the room uses it up.
    virtual void Invite(const QString& userId, const RoomAddress& room) = 0;
    virtual std::optional<RoomAddress> InvitationOf(const QString& userId) const = 0;

    // False when the user is not online.
    virtual bool Push(const QString& userId, const PushMessage& message) = 0;

protected:
    ~Presence() = default;
};

}  // namespace backend
