#pragma once

#include <boost/asio/io_context.hpp>

#include "Guest.h"
#include "LargeBooks.h"

// A cash player who signs in and then makes, one after another and a moment apart, the web calls of the lobby and the
// table that read the books, for as long as `io` runs. Each call's time goes to `times`.
class WebCaller final : RoomListener {
public:
    WebCaller(boost::asio::io_context& io, const QString& serverAddress, const CallerLogin& login,
              std::vector<Clock::duration>& times);

private:
    void OnConnectedToMaster() override;
    void OnWebRpcResponse(const WebRpcResponse& response) override;

    void CallNext();

    CallerLogin login_;
    std::vector<Clock::duration>& times_;
    RoomClient client_;
    boost::asio::steady_timer pause_;
    std::mt19937 random_;
    std::size_t next_ = 0;
    QString awaited_;
    Clock::time_point sentAt_;
};
