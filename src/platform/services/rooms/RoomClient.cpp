/*
 * Runs the connection to the room server as a state machine fed by a queue. The transport's
 * callbacks append to arrivals_, and Dispatch takes items from its front and passes them to the
 * matching Handle overload, which updates the state before it calls the listeners. A connection
 * goes from Connect through OnOpened, which sends Hello, to the server's Welcome, which ends in
 * ArriveAtMaster. Requests leave at once through Send, which drops them while the transport is not
 * open.
 */
#include "platform/services/rooms/RoomClient.h"

#include <QScopedValueRollback>

namespace {

// A game that stops dispatching must not grow without end.
constexpr std::size_t kMaxArrivals = 8192;

}  // namespace

RoomClient::RoomClient(std::unique_ptr<RoomTransport> transport, RoomSettings settings)
    : transport_(std::move(transport)), settings_(std::move(settings)) {}

RoomClient::~RoomClient() {
    transport_->Close();
}

bool RoomClient::Connect(const QString& gameVersion) {
    if (state_ != RoomClientState::Disconnected) return false;
    gameVersion_ = gameVersion;
    state_ = RoomClientState::Connecting;
    transport_->Open(settings_.serverAddress, *this);
    return true;
}

bool RoomClient::Reconnect() {
    return !gameVersion_.isEmpty() && Connect(gameVersion_);
}

// Replaces everything still queued with one Closed that has no failure, so listeners hear only
// OnDisconnected, at a later step of Dispatch.
void RoomClient::Disconnect() {
    if (state_ == RoomClientState::Disconnected) return;
    ForgetConnection();
    arrivals_.assign(1, Closed{});
}

void RoomClient::LogOut() {
    LeaveRoom(false);
    Send(frames::LogOut{});
    userId_.clear();
    resumeToken_.clear();
}

// Keeps gameVersion_ and resumeToken_, which Reconnect and the next Hello need.
void RoomClient::ForgetConnection() {
    transport_->Close();
    open_ = false;
    state_ = RoomClientState::Disconnected;
    inLobby_ = false;
    userId_.clear();
    ForgetRoom();
}

void RoomClient::Flush() {
    if (open_) transport_->Flush();
}

bool RoomClient::Send(const frames::FromClient& frame) {
    if (open_) transport_->Send(frames::EncodeFromClient(frame));
    return open_;
}

bool RoomClient::WebRpc(const QString& method, const WebRpcParams& params) {
    return IsConnected() && Send(frames::WebRpc{method, params});
}

void RoomClient::OnOpened() {
    // Must precede Send, which would otherwise drop the Hello. The state stays Connecting until
    // Welcome is handled.
    open_ = true;
    Send(frames::Hello{settings_.appId, gameVersion_, resumeToken_});
    arrivals_.emplace_back(Opened{});
}

void RoomClient::OnFrame(const QByteArray& text) {
    std::optional<frames::FromServer> frame = frames::DecodeFromServer(text);
    if (!frame) {
        qWarning("The room server sent a frame that cannot be read");
    } else if (std::holds_alternative<frames::Ping>(*frame)) {
        Send(frames::Pong{});
    } else if (arrivals_.size() < kMaxArrivals) {
        arrivals_.emplace_back(std::move(*frame));
    } else {
        // Frame 8193 ends the connection. The failure is queued behind the waiting frames, past
        // the limit, so that Dispatch still reports it.
        transport_->Close();
        OnClosed(QStringLiteral("Too many frames are waiting"));
    }
}

void RoomClient::OnClosed(const QString& reason) {
    open_ = false;
    arrivals_.emplace_back(Closed{RoomError{RoomErrorCode::Unreachable, reason}});
}

void RoomClient::Dispatch() {
    // A listener that calls Dispatch from its callback gets nothing, which keeps arrivals in
    // order.
    if (dispatching_) return;
    const QScopedValueRollback dispatching(dispatching_, true);
    // A later call starts with this true, and so works through what the break below left waiting.
    const bool wasLeaving = state_ == RoomClientState::Leaving;

    // Held traffic is older than anything in arrivals_, so it goes first.
    DeliverHeld();
    // The count is fixed here, so frames that arrive meanwhile wait for the next call. The queue
    // can also shrink: with 5 due, a Disconnect during the second leaves only its Closed, which is
    // handled third, and the loop ends.
    for (std::size_t due = arrivals_.size(); due > 0 && !arrivals_.empty(); --due) {
        // Whoever leaves a room usually leaves its scene too: the return to the master server is for the next one.
        if (!wasLeaving && state_ == RoomClientState::Leaving) break;
        const Arrival arrival = std::move(arrivals_.front());
        arrivals_.pop_front();
        std::visit([this](const auto& item) { Handle(item); }, arrival);
    }
}

void RoomClient::Handle(const Opened&) {
    listeners_.Call(&RoomListener::OnConnected);
}

void RoomClient::Handle(const Closed& closed) {
    // After Disconnect the connection is already forgotten. Forgetting it again here would tear
    // down one that Connect has opened since.
    if (closed.failure) {
        ForgetConnection();
        // A farewell from the server explains more than the transport's reason, so it takes its
        // place.
        listeners_.Call(&RoomListener::OnConnectionFailed, farewell_.value_or(*closed.failure));
    }
    listeners_.Call(&RoomListener::OnDisconnected);
}

void RoomClient::Handle(const frames::FromServer& frame) {
    std::visit([this](const auto& body) { Handle(body); }, frame);
}

void RoomClient::Handle(const frames::Welcome&) {
    if (IsConnecting()) ArriveAtMaster();
}

void RoomClient::ArriveAtMaster() {
    // Set first, because JoinLobby refuses in any other state.
    state_ = RoomClientState::ConnectedToMaster;
    farewell_.reset();
    if (settings_.autoJoinLobby) JoinLobby();
    listeners_.Call(&RoomListener::OnConnectedToMaster);
}

void RoomClient::Handle(const frames::Bound& bound) {
    userId_ = bound.userId;
    resumeToken_ = bound.token;
    listeners_.Call(&RoomListener::OnCustomAuthenticationResponse, bound.userId);
}

void RoomClient::Handle(const frames::Unbound& unbound) {
    userId_.clear();
    resumeToken_.clear();
    listeners_.Call(&RoomListener::OnCustomAuthenticationFailed, unbound.message);
}

void RoomClient::Handle(const frames::Error& frame) {
    if (frame.error.code == RoomErrorCode::HostClosed) {
        // Only remembered here; listeners get it once the connection closes.
        farewell_ = frame.error;
    } else if (frame.error.code == RoomErrorCode::ServerFull) {
        listeners_.Call(&RoomListener::OnUserLimitReached);
    } else {
        listeners_.Call(&RoomListener::OnRefused, frame.error);
    }
}

void RoomClient::Handle(const frames::Answer& answer) {
    listeners_.Call(&RoomListener::OnWebRpcResponse, WebRpcResponse{answer.method, answer.text});
}

void RoomClient::Handle(const frames::Push& push) {
    listeners_.Call(&RoomListener::OnPush, push.message);
}
