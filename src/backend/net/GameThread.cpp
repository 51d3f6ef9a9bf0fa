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

// Of the real clock: long enough that the log's starting over costs little, short enough that it stays small.
constexpr Millis kCheckpointPeriod{1000};

constexpr auto kBooksFailed = "The server has stopped: it can no longer save the books";
// Each room client is let go within its farewell time; this bounds whatever else might keep the end waiting.
constexpr std::chrono::seconds kLetGoTime{5};

}  // namespace

GameThread::~GameThread() {
    onBooksFailed_ = nullptr;
    closed_ = nullptr;
    workers_.Abandon();
    disk_.Finish();
}

void GameThread::Open(const HostOptions& options, Acceptor& listener,
                      std::function<void(const QString& reason)> onBooksFailed) {
    listener_ = &listener;
    onBooksFailed_ = std::move(onBooksFailed);
    speed_ = options.clockSpeed;
    ServerOptions server = options.server;
    server.limits = limits_ = IsStepped() ? server.limits : InGameTime(server.limits, speed_);
    core_ = std::make_unique<ServerCore>(Runtime{scheduler_, random_, workers_}, server);
    commits_.emplace(core_->Books().database, disk_, options.beforeSync);
    commits_->OnBooksFailed([this] { BooksFailed(); });
    commits_->CheckpointEvery(scheduler_,
                              IsStepped() ? kCheckpointPeriod : std::chrono::ceil<Millis>(kCheckpointPeriod * speed_));
    Settle();
}

// As databases do when a sync fails: nobody knows what the disk holds, so the server plays no further on it. A disk
// that refuses writes is no better.
void GameThread::BooksFailed() {
    Close({RoomErrorCode::ServerFault, kBooksFailed}, [this] {
        if (const auto report = std::exchange(onBooksFailed_, nullptr)) report(kBooksFailed);
    });
}

void GameThread::Close(const RoomError& farewell, std::function<void()> closed) {
    if (closing_) {
        // Every room client has already heard one farewell.
        if (closed) closed();
        return;
    }
    closing_ = true;
    closed_ = std::move(closed);
    farewell_ = frames::EncodeFromServer(frames::Error{farewell});
    timer_.cancel();
    ErrorCode ignored;
    listener_->close(ignored);
    // Half-way through an upgrade too: it would come to a room that nobody serves.
    for (Socket* socket : std::exchange(sockets_, {})) socket->close(ignored);
    for (Peer* peer : peers_) peer->Send(farewell_);
    core_->Rooms().Shutdown();
    letGo_.expires_after(kLetGoTime);
    letGo_.async_wait([this](ErrorCode error) {
        if (!error) LetGo();
    });
    if (peers_.empty()) LetGo();
}

void GameThread::LetGo() {
    letGo_.cancel();
    if (const auto closed = std::exchange(closed_, nullptr)) closed();
}

void GameThread::Attach(Peer& peer) {
    peers_.insert(&peer);
    if (!closing_) return;
    peer.Send(farewell_);
    peer.Close();
}

void GameThread::Detach(Peer& peer) {
    if (peers_.erase(&peer) && peers_.empty() && closing_) LetGo();
}

void GameThread::Run() {
    while (!Guarded("the server's event loop", [this] { io_.run(); })) {
    }
}

void GameThread::Advance(Millis time) {
    Enter([&](ServerCore&) { RunTimersUntil(Now() + time); });
}

void GameThread::CatchUp() {
    if (IsStepped()) return;
    RunTimersUntil(std::chrono::floor<Millis>((std::chrono::steady_clock::now() - start_) * speed_));
    commits_->EndStep();
}

// One at a time, as the books may fail meanwhile: a table whose deal was due then must not deal.
void GameThread::RunTimersUntil(Millis time) {
    while (!commits_->CheckForFailedBooks()) {
        if (!scheduler_.RunNext(time)) return scheduler_.AdvanceTo(time);
    }
}

void GameThread::Settle() {
    RunTimersUntil(scheduler_.Now());
    commits_->EndStep();
    const std::optional<Millis> due = scheduler_.NextDue();
    if (!due || IsStepped() || closing_ || (armedFor_ && *armedFor_ <= *due)) return;

    armedFor_ = due;
    timer_.expires_at(start_ + std::chrono::ceil<std::chrono::microseconds>(*due / speed_));
    timer_.async_wait([this](ErrorCode error) {
        if (error) return;
        armedFor_.reset();
        Enter([](ServerCore&) {});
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
