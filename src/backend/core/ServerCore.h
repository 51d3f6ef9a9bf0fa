#pragma once

#include <memory>
#include <unordered_map>

#include "backend/core/ServerOptions.h"
#include "backend/dealer/DealerFactory.h"
#include "backend/rooms/RoomService.h"

namespace backend {

class Store;

// The whole server without its sockets: the store, the room service, the web server and the dealer. For one thread.
class ServerCore {
public:
    // The data folder must exist. Throws when its database cannot be used.
    ServerCore(Runtime runtime, const ServerOptions& options);
    ~ServerCore();

    RoomService& Rooms() { return rooms_; }
    WebService& Web() { return *web_; }
    Store& Books() { return *store_; }
    DealerFactory& Dealer() { return dealer_; }

    void HandleHttp(HttpRequest request, HttpReply reply);

private:
    bool AdmitHttp(const QString& address);
    void ForgetIdleAddresses();

    Runtime runtime_;
    Rate httpRate_;
    std::unordered_map<QString, RateLimiter> httpByAddress_;
    Timer sweep_;

    std::unique_ptr<Store> store_;
    RoomService rooms_;
    std::unique_ptr<WebService> web_;
    DealerFactory dealer_;
};

}  // namespace backend
