#pragma once

#include <QString>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <functional>
#include <memory>

#include "platform/services/rooms/RoomTransport.h"

// A WebSocket for one of thousands in a process: Qt's event loop would poll them all for every frame. It opens once,
// and `io` must not run after it is gone. `afterDelivery` follows each call of the receiver. A `from` address of the
// loopback network (127.0.0.0/8) makes the client one of many addresses.
std::unique_ptr<RoomTransport> NewCrowdTransport(boost::asio::io_context& io, std::function<void()> afterDelivery,
                                                 const QString& from = {});
