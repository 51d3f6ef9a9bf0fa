#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace backend {

namespace asio = boost::asio;

// With the executor named, a socket is smaller and its operations compile faster than with the type-erased default.
using IoExecutor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, IoExecutor>;
using Acceptor = asio::basic_socket_acceptor<asio::ip::tcp, IoExecutor>;
using IoTimer = asio::steady_timer::rebind_executor<IoExecutor>::other;
using ErrorCode = boost::system::error_code;

}  // namespace backend
