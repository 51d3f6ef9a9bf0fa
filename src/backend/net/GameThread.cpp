#include "backend/net/GameThread.h"

#include <boost/asio/post.hpp>

#include "backend/runtime/Guarded.h"
#include "backend/store/Store.h"
#include "platform/services/rooms/wire/Frames.h"

namespace backend {
namespace {

// A faster clock must not make the network seem slower.
Limits InGameTime(Limits limits, double speed) {
    for (Millis* time : {&limits.pingAfter, &limits.dropAfter}) *time = std::chrono::ceil<Millis>(*time * speed);
    return limits;
}

constexpr auto kStopReason = "The server has stopped: it can no longer save the books";

}  // namespace

GameThread::~GameThread() {
    stopped_ = nullptr;
    workers_.Abandon();
    disk_.Finish();
}

void GameThread::Open(const HostOptions& options, Acceptor& listener,
                      std::function<void(const QString& reason)> stopped) {
    listener_ = &listener;
    stopped_ = std::move(stopped);
    speed_ = options.clockSpeed;
    ServerOptions server = options.server;
    server.limits = limits_ = IsStepped() ? server.limits : InGameTime(server.limits, speed_);
    core_ = std::make_unique<ServerCore>(Runtime{scheduler_, random_, workers_}, server);
    commits_.emplace(core_->Books().database, disk_, options.beforeSync);
    commits_->WhenFailed([this] { Stop(); });
    Settle();
}

// As databases do when a sync fails: nobody knows what the disk holds, so the server plays no further on it. A disk
// that refuses writes is no better.
void GameThread::Stop() {
    stopping_ = true;
    timer_.cancel();
    ErrorCode ignored;
    listener_->close(ignored);
    const QByteArray farewell = frames::EncodeFromServer(frames::Error{{RoomErrorCode::ServerFault, kStopReason}});
    for (Peer* peer : peers_) peer->Send(farewell);
    core_->Rooms().Shutdown();
    if (peers_.empty() && stopped_) stopped_(kStopReason);
}

void GameThread::Detach(Peer& peer) {
    if (peers_.erase(&peer) && stopping_ && peers_.empty() && stopped_) stopped_(kStopReason);
}

void GameThread::Run() {
    while (!Guarded("the server's event loop", [this] { io_.run(); })) {
    }
}

void GameThread::Advance(Millis time) {
    Enter([&](ServerCore&) { scheduler_.AdvanceTo(Now() + time); });
}

void GameThread::CatchUp() {
    if (IsStepped()) return;
    scheduler_.AdvanceTo(std::chrono::floor<Millis>((std::chrono::steady_clock::now() - start_) * speed_));
    commits_->EndStep();
}

void GameThread::Settle() {
    if (stopping_) return;
    scheduler_.AdvanceTo(scheduler_.Now());
    commits_->EndStep();
    const std::optional<Millis> due = scheduler_.NextDue();
    if (!due || IsStepped() || stopping_ || (armedFor_ && *armedFor_ <= *due)) return;

    armedFor_ = due;
    timer_.expires_at(start_ + std::chrono::ceil<std::chrono::microseconds>(*due / speed_));
    timer_.async_wait([this](ErrorCode error) {
        if (error || stopping_) return;
        armedFor_.reset();
        CatchUp();
        Settle();
    });
}

GameThread::Pool::Pool(GameThread& game, int threads) : game_(game) {
    threads_.setMaxThreadCount(threads);
}

void GameThread::Pool::Run(std::function<void()> work, std::function<void()> done) {
    const std::uint64_t job = ++lastJob_;
    completions_.emplace(job, std::move(done));
    threads_.start([this, job, work = std::move(work)] {
        Guarded("background work", work);
        asio::post(game_.io_, [this, job] { game_.Enter([&](ServerCore&) { Complete(job); }); });
    });
}

void GameThread::Pool::Complete(std::uint64_t job) {
    const auto completion = completions_.extract(job);
    if (completion && completion.mapped()) Guarded("the end of background work", completion.mapped());
}

void GameThread::Pool::Abandon() {
    threads_.clear();
    threads_.waitForDone();
    completions_.clear();
}

void GameThread::Pool::Finish() {
    // A completion may ask for more.
    while (!completions_.empty()) {
        threads_.waitForDone();
        Complete(completions_.begin()->first);
    }
    threads_.waitForDone();
}

}  // namespace backend
