/*
 * Carries one client's frames over a WebSocket, with its handlers running on the io_context it is
 * given. Open connects, shakes hands and starts a read that renews itself after each frame, while
 * Send feeds a queue that is written one frame at a time. News reaches the receiver through a
 * single function, which then runs the afterDelivery hook, until Close detaches the receiver.
 */
#include "CrowdTransport.h"

#include <QUrl>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <list>

#include "backend/net/Sockets.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using backend::ErrorCode;

class CrowdTransport final : public RoomTransport {
public:
    CrowdTransport(asio::io_context& io, std::function<void()> afterDelivery, QString from)
        : stream_(io), afterDelivery_(std::move(afterDelivery)), from_(std::move(from)) {
        // A mask need not be unguessable on loopback, and seeding the secure generator is slow.
        stream_.secure_prng(false);
    }

    void Open(const QString& address, Receiver& receiver) override {
        receiver_ = &receiver;
        const QUrl url(address);
        const asio::ip::tcp::endpoint server(asio::ip::make_address(url.host().toStdString()), url.port());
        if (!from_.isEmpty()) {
            ErrorCode error;
            stream_.next_layer().open(server.protocol(), error);
            // The socket must be open before it can be bound; port 0 leaves the choice of port to
            // the system.
            if (!error) stream_.next_layer().bind({asio::ip::make_address(from_.toStdString()), 0}, error);
            // Posted, so that the receiver does not hear of the failure from inside Open.
            if (error) return asio::post(stream_.get_executor(), [this, error] { Fail(error); });
        }
        stream_.next_layer().async_connect(server, [this, host = url.authority().toStdString()](ErrorCode error) {
            if (error) return Fail(error);
            stream_.next_layer().set_option(asio::ip::tcp::no_delay(true));
            stream_.async_handshake(host, "/", [this](ErrorCode refusal) {
                if (refusal) return Fail(refusal);
                Deliver(&Receiver::OnOpened);
                Read();
            });
        });
    }

    void Send(const QByteArray& frame) override {
        queue_.push_back(frame);
        // Beast allows one write at a time. With two frames sent in a row, the first starts a
        // write, the second only waits, and the handler of the first then writes it.
        if (queue_.size() == 1) Write();
    }

    void Flush() override {}

    void Close() override {
        // Closing ends the pending operations with errors; without a receiver, Fail then reports
        // nothing.
        receiver_ = nullptr;
        ErrorCode ignored;
        stream_.next_layer().close(ignored);
    }

private:
    void Read() {
        stream_.async_read(buffer_, [this](ErrorCode error, std::size_t size) {
            if (error) return Fail(error);
            // This copies the bytes, so the buffer can be emptied for the next read.
            const QByteArray frame(static_cast<const char*>(buffer_.data().data()), static_cast<qsizetype>(size));
            buffer_.clear();
            Deliver(&Receiver::OnFrame, frame);
            Read();
        });
    }

    void Write() {
        const QByteArray& frame = queue_.front();
        stream_.async_write(asio::buffer(frame.constData(), frame.size()), [this](ErrorCode error, std::size_t) {
            if (error) return;  // the read fails too
            // Not before now: the write takes the frame's bytes from the queue until it is done.
            queue_.pop_front();
            if (!queue_.empty()) Write();
        });
    }

    void Fail(ErrorCode error) { Deliver(&Receiver::OnClosed, QString::fromStdString(error.message())); }

    void Deliver(auto hook, const auto&... arguments) {
        if (!receiver_) return;
        (receiver_->*hook)(arguments...);
        afterDelivery_();
    }

    beast::websocket::stream<backend::Socket, false> stream_;
    std::function<void()> afterDelivery_;
    QString from_;
    Receiver* receiver_ = nullptr;
    beast::flat_buffer buffer_;
    std::list<QByteArray> queue_;
};

}  // namespace

std::unique_ptr<RoomTransport> NewCrowdTransport(asio::io_context& io, std::function<void()> afterDelivery,
                                                 const QString& from) {
    return std::make_unique<CrowdTransport>(io, std::move(afterDelivery), from);
}
