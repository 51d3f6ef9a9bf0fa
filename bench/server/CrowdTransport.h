#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <functional>
#include <memory>

#include "platform/services/rooms/RoomTransport.h"

// A WebSocket for one of thousands in a process: Qt's event loop would poll them all for every frame. It opens once,
// and `io` must not run after it is gone. `afterDelivery` follows each call of the receiver. It connects from the
// local address `from`, so that a crowd on loopback can come from as many addresses as a real one.
std::unique_ptr<RoomTransport> NewCrowdTransport(boost::asio::io_context& io, std::function<void()> afterDelivery,
                                                 const boost::asio::ip::address& from);
