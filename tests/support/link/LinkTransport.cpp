/*
 * Carries frames between a room client and the server core through the Link's delivery queue. Each
 * Open makes a new Pipe, which acts as the server's peer on one side and calls the client's
 * Receiver on the other. Nothing is passed on within the call that sends it: it waits in the
 * queue, and first on the link's clock if there is a delay. Conditions such as a cut or stalled
 * line are therefore judged on arrival, not on sending.
 */
#include "support/link/LinkTransport.h"

#include <list>

#include "support/link/Link.h"

// One connection, from both ends.
class LinkTransport::Pipe final : public backend::Peer, public std::enable_shared_from_this<Pipe> {
public:
    Pipe(LinkTransport& client, Receiver& receiver)
        : link_(client.link_),
          deliveries_(client.deliveries_),
          client_(&client),
          receiver_(receiver),
          delay_(client.delay_) {}

    void Connect() {
        Later([this] {
            if (!client_) return;
            if (client_->cut_ || !link_.IsRunning()) return Close();
            // The server is given a bare reference to the pipe, so the pipe holds itself until one
            // side closes it.
            heldByServer_ = shared_from_this();
            // Queued before the server is told, so that whatever the server sends from within Open
            // reaches the client after OnOpened.
            ToClient([this] { receiver_.OnOpened(); });
            id_ = link_.Server().Rooms().Open(*this, {client_->address_, link_.host});
        });
    }

    void SendToServer(const QByteArray& frame) {
        Later([this, frame] {
            if (heldByServer_ && !lossy_) link_.Server().Rooms().Receive(id_, frame);
        });
    }

    // The client hears nothing more from this moment, not even what is already queued. The server
    // learns of it in its turn, or not at all on a stalled line.
    void CloseAtClient() {
        client_ = nullptr;
        Later([this] {
            if (!lossy_) CloseAtServer();
        });
    }

    // Frames still on their way are lost, as the flag is set before they arrive. The two notices
    // of closing do not look at the flag, so both ends are told.
    void Break() {
        lossy_ = true;
        Later([this] { CloseAtServer(); });
        TellClosed();
    }

    void Stall() { lossy_ = true; }
    void Delay(backend::Millis each) { delay_ = each; }

    void Send(const QByteArray& frame) override {
        ToClient([this, frame] {
            if (!lossy_) receiver_.OnFrame(frame);
        });
    }

    void Close() override {
        // Told first, because letting go of heldByServer_ may release the last reference to this
        // pipe.
        TellClosed();
        heldByServer_.reset();
    }

private:
    void CloseAtServer() {
        // Emptying the pointer as it is tested means that the server hears of a closing once, and
        // not at all if it closed the connection itself. The queued action that calls this keeps
        // the pipe alive meanwhile.
        if (std::exchange(heldByServer_, nullptr)) link_.Server().Rooms().Closed(id_);
    }

    void TellClosed() {
        ToClient([this] {
            // Cleared before the receiver is told, so a second notice of closing is dropped.
            client_ = nullptr;
            receiver_.OnClosed(QStringLiteral("The link is down"));
        });
    }

    void ToClient(std::function<void()> tell) {
        Later([this, tell = std::move(tell)] {
            if (!client_) return;
            // Copied beforehand, because telling the receiver may clear client_ or destroy the
            // transport.
            const std::function<void()> after = client_->afterDelivery;
            tell();
            if (after) after();
        });
    }

    // With a delay of 200 ms, a frame sent at 0 reaches the server at 200 and a prompt answer is
    // back at 400. The timer holds only a weak pointer, as the pipe owns its timers and would
    // otherwise keep itself alive.
    void Later(std::function<void()> action) {
        if (delay_ > backend::Millis::zero()) {
            std::erase_if(delayed_, [](const backend::Timer& timer) { return !timer.Pending(); });
            delayed_.push_back(link_.Clock().After(delay_, [weak = weak_from_this(), action = std::move(action)] {
                if (const auto self = weak.lock()) self->Deliver(action);
            }));
            return;
        }
        Deliver(std::move(action));
    }

    // Actions capture a bare this, so the queue entry holds the pipe until the action has run.
    // Once the Link is gone its queue is too, and the action is dropped.
    void Deliver(std::function<void()> action) {
        if (const auto deliveries = deliveries_.lock()) {
            deliveries->push_back([self = shared_from_this(), action = std::move(action)] { action(); });
        }
    }

    Link& link_;
    std::weak_ptr<Deliveries> deliveries_;
    LinkTransport* client_;
    Receiver& receiver_;
    std::shared_ptr<Pipe> heldByServer_;
    backend::ConnectionId id_ = 0;
    // Never reset: a stalled or broken connection stays so, and only a new Open gives a working
    // line.
    bool lossy_ = false;
    backend::Millis delay_;
    std::list<backend::Timer> delayed_;
};

LinkTransport::LinkTransport(Link& link, QString address)
    : link_(link), deliveries_(link.deliveries_), address_(std::move(address)) {}

LinkTransport::~LinkTransport() {
    Close();
}

void LinkTransport::Open(const QString&, Receiver& receiver) {
    Close();
    pipe_ = std::make_shared<Pipe>(*this, receiver);
    pipe_->Connect();
}

void LinkTransport::Send(const QByteArray& frame) {
    if (pipe_) pipe_->SendToServer(frame);
}

void LinkTransport::Close() {
    if (const auto pipe = std::exchange(pipe_, nullptr)) pipe->CloseAtClient();
}

// The flag is read when a connection attempt arrives, so it also fails one that is already queued.
// The old pipe stays in place, and what is sent on it is lost.
void LinkTransport::Cut() {
    cut_ = true;
    if (pipe_) pipe_->Break();
}

void LinkTransport::Stall() {
    if (pipe_) pipe_->Stall();
}

// Kept here for later connections and passed to the present one. What is already under way keeps
// its old delay.
void LinkTransport::Delay(backend::Millis each) {
    delay_ = each;
    if (pipe_) pipe_->Delay(each);
}
