#pragma once

#include "backend/net/Sockets.h"

namespace backend {

class GameThread;

// The memory that is promised to all HTTP bodies that are still on their way, in either direction.
struct BodyBudget {
    std::size_t reserved = 0;
};

// Serves a new connection until it ends: HTTP requests, of which one may turn it into a room connection.
void Serve(Socket socket, GameThread& game, std::shared_ptr<BodyBudget> bodies);

}  // namespace backend
