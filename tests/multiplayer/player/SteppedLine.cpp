/*
 * Passes frames between the game and a real socket and keeps track of what is still unanswered, so
 * that a caller can wait for quiet. Room list requests from the game and from probes share one
 * queue in the order of sending, and an arriving list belongs to the front of it. Closing forgets
 * all that was awaited, as a closed connection brings no more answers.
 */
#include "multiplayer/player/SteppedLine.h"

#include "platform/engine/Log.h"

void SteppedLine::Open(const QString& address, RoomTransport::Receiver& receiver) {
    Close();
    game_ = &receiver;
    // The receiver is already set here, because Unplug ends in OnClosed, which tells it that the
    // attempt failed.
    if (unplugged_) return Unplug();
    connecting_ = true;
    socket_.Open(address, *this);
}

void SteppedLine::Send(const QByteArray& frame) {
    const frames::FromClient request = frames::DecodeFromClient(frame).value();
    if (std::holds_alternative<frames::ListRooms>(request)) roomLists_.push_back(Asker::Game);
    if (std::holds_alternative<frames::WebRpc>(request)) ++answersDue_;
    sentSinceProbe_ = true;
    socket_.Send(frame);
}

void SteppedLine::Close() {
    socket_.Close();
    game_ = nullptr;
    connecting_ = false;
    roomLists_.clear();
    answersDue_ = 0;
}

void SteppedLine::Probe() {
    sentSinceProbe_ = false;
    if (!game_ || connecting_) return;
    roomLists_.push_back(Asker::Probe);
    socket_.Send(frames::EncodeFromClient(frames::ListRooms{}));
}

void SteppedLine::Unplug() {
    unplugged_ = true;
    OnClosed("Unplugged");
}

void SteppedLine::OnOpened() {
    connecting_ = false;
    game_->OnOpened();
}

void SteppedLine::OnFrame(const QByteArray& frame) {
    const frames::FromServer arrival = frames::DecodeFromServer(frame).value();
    const auto* refusal = std::get_if<frames::Error>(&arrival);
    const bool needsLogin = refusal && refusal->error.code == RoomErrorCode::NotLoggedIn;
    // A refusal for want of a login also answers a list request. With Game and then Probe in the
    // queue, the first answer goes on to the game and the second stops here.
    if (!roomLists_.empty() && (needsLogin || std::holds_alternative<frames::RoomList>(arrival))) {
        const Asker asker = roomLists_.front();
        roomLists_.pop_front();
        if (asker == Asker::Probe) return;
    } else if (refusal) {
        // The game is honest, so any other refusal, or farewell, is a fault on one side or the other.
        const RoomErrorCode code = refusal->error.code;
        const bool expected = loginEnded_ || code == RoomErrorCode::Unreachable || code == RoomErrorCode::HostClosed;
        if (!expected) Log::Warning("Refused: " + refusal->error.message);
        answersDue_ = 0;
    } else if (std::holds_alternative<frames::Answer>(arrival)) {
        // Stays at zero or above, as a refusal may have reset the count before this answer came.
        answersDue_ = std::max(answersDue_ - 1, 0);
    } else if (std::holds_alternative<frames::Unbound>(arrival)) {
        loginEnded_ = true;
    }
    game_->OnFrame(frame);
}

void SteppedLine::OnClosed(const QString& reason) {
    // Close clears game_, so the receiver is kept first. It is told last, so that a new Open from
    // inside its handler is not undone.
    RoomTransport::Receiver* game = game_;
    Close();
    if (game) game->OnClosed(reason);
}
