#pragma once

#include <cstddef>

#include "backend/rooms/RateLimiter.h"

namespace backend {

// What one client may ask of the server.
struct Limits {
    // Sockets, a room's or a plain HTTP one, and of them those that one address holds before they become a room's.
    std::size_t connections = 20'000;
    std::size_t waitingConnectionsByAddress = 64;
    std::size_t frameBytes = 16 << 10;
    std::size_t uploadBytes = 2 << 20;
    // Over all connections: an HTTP body is held in memory until it has arrived, or the client has taken it.
    std::size_t bodyBytesInFlight = 64 << 20;
    std::size_t sendQueueBytes = 1 << 20;

    Millis pingAfter{5'000};
    Millis dropAfter{15'000};

    // A large frame counts as several.
    Rate frames{.burst = 400, .perSecond = 50};
    Rate webRpcs{.burst = 100, .perSecond = 10};
    // By address.
    Rate httpRequests{.burst = 300, .perSecond = 50};
    int badFrames = 10;
};

}  // namespace backend
