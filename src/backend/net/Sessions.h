#pragma once

#include "backend/net/Sockets.h"

namespace backend {

class GameThread;

// The memory that all unfinished uploads have been promised.
struct UploadBudget {
    std::size_t reserved = 0;
};

// Serves a new connection until it ends: HTTP requests, of which one may turn it into a room connection.
void Serve(Socket socket, GameThread& game, std::shared_ptr<UploadBudget> uploads);

}  // namespace backend
