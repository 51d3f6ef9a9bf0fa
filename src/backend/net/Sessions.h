#pragma once

#include "backend/net/Sockets.h"

namespace backend {

class GameThread;
class SocketBudget;

// The memory that is promised to all HTTP bodies that are still on their way, in either direction.
struct BodyBudget {
    std::size_t reserved = 0;
};

// Serves a new connection until it ends: HTTP requests, of which one may turn it into a room connection. Past the
// budget it is only told why not.
void Serve(Socket socket, GameThread& game, std::shared_ptr<BodyBudget> bodies, std::shared_ptr<SocketBudget> sockets);

}  // namespace backend
