#pragma once

#include "platform/services/rooms/wire/RoomTypes.h"

namespace backend {

// Also to those whom the sockets' budget turns away before the core knows them.
inline constexpr auto kServerFull = "The server is full";

// Thrown out of the handling of a frame, and sent back to its client.
struct Refusal : RoomError {};

inline void Require(bool condition, RoomErrorCode code, const char* message) {
    if (!condition) throw Refusal{{code, QString::fromLatin1(message)}};
}

void RequireShortName(const QString& name);
void RequireBounded(const RoomProperties& properties);
// Of the properties as they would be after the changes.
void RequireBounded(RoomProperties properties, const RoomProperties& changes);

}  // namespace backend
