#include "backend/net/Sessions.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <list>

#include "backend/net/GameThread.h"
#include "backend/net/SocketBudget.h"
#include "backend/rooms/Refusal.h"
#include "platform/services/rooms/wire/Frames.h"

namespace backend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;

using Request = http::request<http::string_body>;
using Verdict = SocketBudget::Verdict;

constexpr std::uint32_t kMaxHeaderBytes = 8 << 10;
constexpr std::size_t kMaxBufferBytes = 64 << 10;
constexpr auto kHeaderTime = 10s;
constexpr auto kTransferTime = 30s;
constexpr auto kFarewellTime = 2s;
// What a socket past a bound is given to say what it wants, and so learn why it is refused.
constexpr auto kRefusalTime = 2s;
constexpr auto kTooManyConnections = "Too many connections from this address";
constexpr std::size_t kShortBodyBytes = 1024;
constexpr std::size_t kDrainBytes = 4096;
// What a quiet connection keeps of its read buffer.
constexpr std::size_t kKeptBufferBytes = 2048;
// Left to itself the kernel buffers megabytes for a client that reads nothing.
constexpr int kSocketSendBytes = 64 << 10;
constexpr Rate kControlFrames{.burst = 20, .perSecond = 2};

QByteArray Bytes(beast::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// Each proxy on the way adds to the list, in one header or in another of the same name.
std::vector<std::string_view> ForwardedFor(const Request& request) {
    std::vector<std::string_view> lists;
    for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
        lists.emplace_back(field->value().data(), field->value().size());
    }
    return lists;
}

void Abort(Socket& socket) {
    ErrorCode ignored;
    socket.close(ignored);
}

// Closing the socket fails whatever is pending on it, which ends the session. The timer does not keep it alive.
template <class Session>
void AbortAfter(IoTimer& timer, std::chrono::seconds time, std::weak_ptr<Session> session, Socket& socket) {
    timer.expires_after(time);
    timer.async_wait([session = std::move(session), &socket](ErrorCode error) {
        if (!error && !session.expired()) Abort(socket);
    });
}

// Bounds how often a socket is read. The core's rate limit counts whole messages, and so would never see a message that
// consists of empty fragments without end.
class MeteredSocket : public Socket {
public:
    MeteredSocket(Socket socket, const GameThread& game) : Socket(std::move(socket)), game_(game) {}

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (!reads_.Admit(game_.ClientLimits().frames, game_.Now(), kFramesPerRead)) Abort(*this);
        Socket::async_read_some(buffers, std::forward<Handler>(handler));
    }

private:
    static constexpr double kFramesPerRead = 0.25;

    const GameThread& game_;
    RateLimiter reads_;
};

// Found by the WebSocket library when it ends a connection.
template <class Handler>
void async_teardown(beast::role_type role, MeteredSocket& socket, Handler&& handler) {
    websocket::async_teardown(role, static_cast<Socket&>(socket), std::forward<Handler>(handler));
}

// One room connection. A read is always pending while the core knows it, and keeps it alive.
class RoomSession final : public Peer, public std::enable_shared_from_this<RoomSession> {
public:
    RoomSession(Socket socket, GameThread& game, SocketBudget::Ticket ticket)
        : ticket_(std::move(ticket)),
          stream_(std::move(socket), game),
          deadline_(stream_.get_executor()),
          game_(game) {}
    ~RoomSession() {
        game_.Detach(*this);
        game_.Detach(stream_.next_layer());
    }

    void Accept(const Request& upgrade, Origin origin) {
        Configure();
        AbortAfter(deadline_, kHeaderTime, weak_from_this(), stream_.next_layer());
        game_.Attach(stream_.next_layer());
        stream_.async_accept(upgrade, [this, self = shared_from_this(), origin = std::move(origin)](ErrorCode error) {
            game_.Detach(stream_.next_layer());
            if (error) return;
            deadline_.cancel();
            game_.Attach(*this);
            game_.Enter([&](ServerCore& core) { id_ = core.Rooms().Open(*this, origin); });
            Read();
        });
    }

    // Tells the client why, as a room connection learns it, without the core ever knowing it.
    void Refuse(const Request& upgrade, const RoomError& reason) {
        Configure();
        AbortAfter(deadline_, kRefusalTime, weak_from_this(), stream_.next_layer());
        stream_.async_accept(upgrade, [this, self = shared_from_this(), reason](ErrorCode error) {
            if (error) return;
            Send(frames::EncodeFromServer(frames::Error{reason}));
            Close();
        });
    }

    void Send(const QByteArray& frame) override {
        if (!stream_.next_layer().is_open()) return;
        // One answer may be larger than the bound; a backlog may not.
        if (queuedBytes_ > game_.ClientLimits().sendQueueBytes) return Abort(stream_.next_layer());
        // Whatever is said once the books have failed, such as the farewell, must not be forgotten with what waited.
        if (game_.Commits().HaveBooksFailed()) ForgetUnsynced();
        queuedBytes_ += frame.size();
        queue_.push_back({frame, game_.Commits().Current()});
        if (queue_.size() == 1) Write();
    }

    void Close() override {
        closing_ = true;
        AbortAfter(deadline_, kFarewellTime, weak_from_this(), stream_.next_layer());
        if (queue_.empty()) Write();
    }

private:
    struct Outgoing {
        QByteArray frame;  // a broadcast's bytes are shared by all its receivers
        GroupCommit::Ticket ticket;
    };

    void Read() {
        stream_.async_read(buffer_, [this, self = shared_from_this()](ErrorCode error, std::size_t size) {
            if (error) {
                Abort(stream_.next_layer());
                return game_.Enter([this](ServerCore& core) { core.Rooms().Closed(id_); });
            }
            const QByteArray frame(static_cast<const char*>(buffer_.data().data()), static_cast<qsizetype>(size));
            buffer_.clear();
            if (buffer_.capacity() > kKeptBufferBytes) buffer_.shrink_to_fit();
            game_.Enter([&](ServerCore& core) { core.Rooms().Receive(id_, frame); });
            if (!closing_) Read();
        });
    }

    void Write() {
        if (queue_.empty()) {
            if (closing_) stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
            return;
        }
        const auto& [frame, ticket] = queue_.front();
        if (!game_.Commits().IsDurable(ticket)) {
            return game_.Commits().Await(ticket, [this, self = shared_from_this()](bool durable) {
                if (!durable) ForgetUnsynced();
                Write();
            });
        }
        stream_.async_write(asio::buffer(frame.constData(), frame.size()),
                            [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                                if (error) return Abort(stream_.next_layer());
                                queuedBytes_ -= queue_.front().frame.size();
                                queue_.pop_front();
                                Write();
                            });
    }

    void Configure() {
        stream_.read_message_max(game_.ClientLimits().frameBytes);
        stream_.auto_fragment(false);
        stream_.text(true);
        // The library answers pings by itself, unseen by the core and its rate limit.
        stream_.control_callback([this](websocket::frame_type, beast::string_view) {
            if (!controlRate_.Admit(kControlFrames, game_.Now())) Abort(stream_.next_layer());
        });
    }

    // What the books may not hold must never be told, nor what followed it; a farewell may still come after.
    void ForgetUnsynced() {
        const auto unsynced = std::ranges::find_if(
            queue_, [this](const Outgoing& out) { return !game_.Commits().IsDurable(out.ticket); });
        for (auto out = unsynced; out != queue_.end(); ++out) queuedBytes_ -= out->frame.size();
        queue_.erase(unsynced, queue_.end());
    }

    // Before the socket, so that its place is given back only once it is closed.
    SocketBudget::Ticket ticket_;
    websocket::stream<MeteredSocket, false> stream_;
    IoTimer deadline_;
    GameThread& game_;
    ConnectionId id_ = 0;
    beast::flat_buffer buffer_;
    std::list<Outgoing> queue_;
    std::size_t queuedBytes_ = 0;
    RateLimiter controlRate_;
    bool closing_ = false;
};

class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Socket socket, asio::ip::address peer, GameThread& game, std::shared_ptr<BodyBudget> bodies,
                SocketBudget::Ticket ticket, const ClientAddresses& addresses)
        : ticket_(std::move(ticket)),
          socket_(std::move(socket)),
          deadline_(socket_.get_executor()),
          peer_(std::move(peer)),
          addresses_(addresses),
          game_(game),
          bodies_(std::move(bodies)) {
        game_.Attach(socket_);
    }
    ~HttpSession() {
        bodies_->reserved -= reserved_;
        game_.Detach(socket_);
    }

    void ReadHeader() {
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(game_.ClientLimits().uploadBytes);
        const bool served = ticket_.Outcome() == Verdict::Served;
        AbortAfter(deadline_, served ? kHeaderTime : kRefusalTime, weak_from_this(), socket_);
        http::async_read_header(socket_, buffer_, *parser_, Then(&HttpSession::OnHeader));
    }

private:
    // One handler type for every step keeps the library's templates from being built again for each.
    struct Step {
        void operator()(ErrorCode error, std::size_t) const { (*session.*next)(error); }

        std::shared_ptr<HttpSession> session;
        void (HttpSession::*next)(ErrorCode);
    };
    Step Then(void (HttpSession::*next)(ErrorCode)) { return {shared_from_this(), next}; }

    void OnHeader(ErrorCode error) {
        if (error) return Fail(error);
        if (ticket_.Outcome() != Verdict::Served) return Refuse();
        if (parser_->is_done()) return OnRequest({});

        const std::size_t size = parser_->content_length().value_or(game_.ClientLimits().uploadBytes);
        if (!Reserve(size)) return Reject(http::status::service_unavailable);
        AbortAfter(deadline_, kTransferTime, weak_from_this(), socket_);
        http::async_read(socket_, buffer_, *parser_, Then(&HttpSession::OnRequest));
    }

    void OnRequest(ErrorCode error) {
        if (error) return Fail(error);
        const Request request = parser_->release();
        // From a proxy, one connection may carry many clients' requests.
        const QString address = addresses_.Of(peer_, ForwardedFor(request));
        if (websocket::is_upgrade(request)) {
            game_.Detach(socket_);
            ticket_.Upgraded();
            const Origin origin{address, Bytes(request[http::field::host])};
            return std::make_shared<RoomSession>(std::move(socket_), game_, std::move(ticket_))
                ->Accept(request, origin);
        }

        HttpRequest plain{Bytes(request.method_string()), Bytes(request.target()), {}, Bytes(request.body()), address};
        for (const auto& field : request)
            plain.headers.insert(Bytes(field.name_string()).toLower(), Bytes(field.value()));
        AbortAfter(deadline_, kTransferTime, weak_from_this(), socket_);
        HttpReply reply = [self = shared_from_this(), keepAlive = request.keep_alive(),
                           head = request.method() == http::verb::head](const HttpResponse& response) {
            self->Respond(response, keepAlive && response.status < static_cast<int>(http::status::bad_request), head);
        };
        game_.Enter([&](ServerCore& core) { core.HandleHttp(std::move(plain), std::move(reply)); });
    }

    void Fail(ErrorCode error) {
        if (error == http::error::body_limit) return Reject(http::status::payload_too_large);
        if (error == http::error::header_limit) return Reject(http::status::request_header_fields_too_large);
        if (error != http::error::end_of_stream && socket_.is_open()) Reject(http::status::bad_request);
    }

    void Reject(http::status status, QByteArray text = {}) {
        if (text.isEmpty()) text = Bytes(http::obsolete_reason(status));
        Respond({.status = static_cast<int>(status), .body = std::move(text)}, false, false);
    }

    // The header is enough to say why; a body is not waited for.
    void Refuse() {
        if (ticket_.Outcome() == Verdict::Crowded) {
            return Reject(http::status::too_many_requests, kTooManyConnections);
        }
        if (parser_->is_done() && websocket::is_upgrade(parser_->get())) {
            return std::make_shared<RoomSession>(std::move(socket_), game_, std::move(ticket_))
                ->Refuse(parser_->release(), {RoomErrorCode::ServerFull, kServerFull});
        }
        Reject(http::status::service_unavailable, kServerFull);
    }

    void Respond(const HttpResponse& response, bool keepAlive, bool headOnly) {
        // A short answer, such as the outcome of a write, always goes out.
        const std::size_t size = response.body.size();
        if (!Reserve(size > kShortBodyBytes ? size : 0)) return Reject(http::status::service_unavailable);
        response_ = {};
        response_.result(response.status);
        response_.set(http::field::content_type, response.contentType.toStdString());
        for (auto header = response.headers.begin(); header != response.headers.end(); ++header) {
            response_.set(header.key().toStdString(), header->toStdString());
        }
        response_.content_length(response.body.size());
        response_.keep_alive(keepAlive);
        if (!headOnly) response_.body() = response.body.toStdString();
        game_.Commits().Await(game_.Commits().Current(), [this, self = shared_from_this()](bool durable) {
            if (durable) http::async_write(socket_, response_, Then(&HttpSession::OnResponded));
        });
    }

    void OnResponded(ErrorCode error) {
        if (error) return;
        Reserve(0);
        if (std::exchange(response_, {}).keep_alive()) return ReadHeader();
        socket_.shutdown(Socket::shutdown_send, error);
        AbortAfter(deadline_, kFarewellTime, weak_from_this(), socket_);
        Drain(error);
    }

    // Closing with unread input resets the connection, and the client would lose the response.
    void Drain(ErrorCode error) {
        buffer_.clear();
        if (!error) socket_.async_read_some(buffer_.prepare(kDrainBytes), Then(&HttpSession::Drain));
    }

    // In place of what this session held before.
    bool Reserve(std::size_t bytes) {
        const std::size_t total = bodies_->reserved - reserved_ + bytes;
        if (total > game_.ClientLimits().bodyBytesInFlight) return false;
        bodies_->reserved = total;
        reserved_ = bytes;
        return true;
    }

    // Before the socket, so that its place is given back only once it is closed.
    SocketBudget::Ticket ticket_;
    Socket socket_;
    IoTimer deadline_;
    asio::ip::address peer_;
    const ClientAddresses& addresses_;
    GameThread& game_;
    std::shared_ptr<BodyBudget> bodies_;
    std::size_t reserved_ = 0;
    // Bounded, or an endless chunk header would fill it.
    beast::flat_buffer buffer_{kMaxBufferBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
};

}  // namespace

void Serve(Socket socket, GameThread& game, std::shared_ptr<BodyBudget> bodies, std::shared_ptr<SocketBudget> sockets) {
    ErrorCode error;
    const asio::ip::address peer = socket.remote_endpoint(error).address();
    if (error) return;
    std::optional<SocketBudget::Ticket> ticket = sockets->Admit(peer);
    // Closed at once, which is still better than a wait: the descriptors must not run out.
    if (!ticket) return;
    socket.set_option(asio::ip::tcp::no_delay(true), error);
    socket.set_option(Socket::send_buffer_size(kSocketSendBytes), error);
    std::make_shared<HttpSession>(std::move(socket), peer, game, std::move(bodies), std::move(*ticket),
                                  sockets->Addresses())
        ->ReadHeader();
}

}  // namespace backend
