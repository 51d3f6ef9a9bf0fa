/*
 * Runs the server core in one thread from three sources of work: timers on a stepped clock, a
 * queue of deliveries between clients and server, and a queue of background jobs. Pump drains all
 * three at the present time, and AdvanceUntil alternates it with jumps to the next timer. Crash
 * and Start replace only the core, so the clock, the random source and the data folder last
 * through a restart.
 */
#include "support/link/Link.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include "backend/runtime/Guarded.h"

namespace {

// The database syncs at every commit, which costs nothing in a memory file system.
QString FolderTemplate() {
    const QString memory = QStringLiteral("/dev/shm");
    return (QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) + "/teenpatti-link-XXXXXX";
}

}  // namespace

// The clock starts at a fixed moment, not the real time, so that a run does not depend on when it
// is made.
Link::Link(std::uint64_t seed, backend::ServerOptions options)
    : temporaryFolder_(FolderTemplate()),
      options_(std::move(options)),
      scheduler_(QDateTime(QDate(2025, 1, 6), QTime(12, 0), Qt::UTC)),
      random_(seed) {
    if (options_.dataFolder.isEmpty()) options_.dataFolder = temporaryFolder_.path();
    Start();
}

// The core goes first, as its end may still queue deliveries. Queued deliveries share ownership of
// their pipes, so clearing them lets those pipes go while the link is still whole.
Link::~Link() {
    Crash();
    deliveries_->clear();
}

std::unique_ptr<LinkTransport> Link::NewTransport(const QString& address) {
    return std::make_unique<LinkTransport>(*this, address);
}

// Runs background jobs until none is left, but neither moves the clock nor delivers frames. An
// answer that needed either would leave the status at 0. The response is shared with the callback,
// so one that comes after the return still has somewhere to write.
backend::HttpResponse Link::Http(backend::HttpRequest request) {
    const auto response = std::make_shared<backend::HttpResponse>(backend::HttpResponse{.status = 0});
    if (!core_) return *response;
    if (request.address.isEmpty()) request.address = kClientAddress;
    if (!request.headers.contains("host")) request.headers.insert("host", kServerHost);
    core_->HandleHttp(std::move(request), [response](backend::HttpResponse answer) { *response = std::move(answer); });
    while (executor_.RunNext()) {
    }
    return *response;
}

// Each round lets due timers run, then makes one delivery, or runs one background job if there are
// no deliveries. A nested call returns at once, and the outer loop picks up whatever was queued
// meanwhile.
void Link::Pump() {
    if (pumping_) return;
    const QScopedValueRollback pumping(pumping_, true);
    while (true) {
        scheduler_.AdvanceTo(scheduler_.Now());
        if (!deliveries_->empty()) {
            // Taken off the queue before it is called, because the call may add deliveries of its
            // own.
            const std::function<void()> deliver = std::move(deliveries_->front());
            deliveries_->pop_front();
            deliver();
        } else if (!executor_.RunNext()) {
            return;
        }
    }
}

void Link::Advance(backend::Millis time) {
    AdvanceUntil([] { return false; }, time);
}

// The condition is tested after a pump and before the limit, so it may still come true at the very
// end, and a limit of zero still pumps once. With a limit of 500 ms and timers due at 200 and 700,
// the clock stops at 200 and then at 500.
bool Link::AdvanceUntil(const std::function<bool()>& condition, backend::Millis limit) {
    const backend::Millis end = scheduler_.Now() + limit;
    for (Pump(); !condition(); Pump()) {
        if (scheduler_.Now() >= end) return false;
        scheduler_.AdvanceTo(std::min(end, scheduler_.NextDue().value_or(end)));
    }
    return true;
}

// The first clearing drops jobs while the core that they may refer to still exists. The second
// drops those that the core's own destruction may have queued, which must not run against a core
// that is gone.
void Link::Crash() {
    executor_.Clear();
    core_.reset();
    executor_.Clear();
}

void Link::Start() {
    if (core_) return;
    core_ = std::make_unique<backend::ServerCore>(backend::Runtime{scheduler_, random_, executor_}, options_);
}

void Link::Restart() {
    Crash();
    Start();
}

void Link::DeferredExecutor::Run(std::function<void()> work, std::function<void()> done) {
    jobs_.emplace_back(std::move(work), std::move(done));
}

// The job leaves the queue before it runs, since it may queue others. Its ending follows in the
// same call, with no other job between them, and may be empty.
bool Link::DeferredExecutor::RunNext() {
    if (jobs_.empty()) return false;
    const auto [work, done] = std::move(jobs_.front());
    jobs_.pop_front();
    backend::Guarded("background work", work);
    if (done) backend::Guarded("the end of background work", done);
    return true;
}
