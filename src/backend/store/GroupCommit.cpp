#include "backend/store/GroupCommit.h"

#include <unistd.h>

#include <system_error>

#include "backend/runtime/Guarded.h"

namespace backend {
namespace {

// In pages of 4 KiB. Starting the log over costs the game thread one sync, so it is left to grow for a while.
constexpr int kLongLog = 8192;
constexpr int kLongestLog = 4 * kLongLog;

const char* Cause(const Database& database) {
    return database.HasDamage() ? "The books are damaged" : "The disk refused a write";
}

}  // namespace

GroupCommit::GroupCommit(Database& database, Executor& disk, std::function<void()> beforeSync)
    : database_(database),
      disk_(disk),
      beforeSync_(std::move(beforeSync)),
      checkpointer_(database.Path()),
      log_(database.LogPath()) {
    if (!log_.open(QIODevice::ReadOnly)) throw StoreError("database: cannot open its log");
    database_.DeferSyncs([this](int logPages) {
        if (logPages <= logPages_) {
            copiedPages_ = 0;
            ++logRound_;
        }
        logPages_ = logPages;
        current_ = ++written_;
    });
}

void GroupCommit::CheckpointEvery(Scheduler& scheduler, Millis period) {
    checkpointTimer_ = scheduler.After(period, [this, &scheduler, period] {
        checkpointDue_ = true;
        if (!working_ && !booksFailed_ && logPages_ > copiedPages_) StartJob();
        CheckpointEvery(scheduler, period);
    });
}

void GroupCommit::EndStep() {
    current_ = 0;
    if (!CheckForFailedBooks() && !working_ && written_ > synced_) StartJob();
}

bool GroupCommit::CheckForFailedBooks() {
    // A full disk fails writes rather than syncs, and a damaged page fails what reads it. Nothing that the books
    // refused can be settled, so the server stops as it does for a failed sync, rather than refuse each operation.
    if (!booksFailed_ && database_.HasFailedDisk()) BooksFailed(Cause(database_));
    if (!booksFailed_ && syncFailed_.load(std::memory_order_acquire)) BooksFailed("A sync failed");
    return booksFailed_;
}

void GroupCommit::Await(Ticket ticket, Waiter waiter) {
    if (IsDurable(ticket) || booksFailed_) return waiter(IsDurable(ticket));
    waiters_.emplace(ticket, std::move(waiter));
}

void GroupCommit::StartJob() {
    working_ = true;
    // Never for a log that is all copied: the next commit starts that one over, which must not race with a checkpoint.
    job_ = {.upTo = written_,
            .checkpoint = (checkpointDue_ || logPages_ >= kLongLog) && logPages_ > copiedPages_,
            .logRound = logRound_};
    if (job_.checkpoint) checkpointDue_ = false;
    disk_.Run([this] { Work(); }, [this] { FinishJob(); });
}

void GroupCommit::Work() {
    try {
        if (beforeSync_) beforeSync_();
        if (fdatasync(log_.handle()) != 0) throw std::system_error(errno, std::generic_category(), "syncing the books");
    } catch (...) {
        syncFailed_.store(true, std::memory_order_release);
        throw;
    }
    job_.synced = true;
    if (job_.checkpoint) job_.copiedPages = checkpointer_.Checkpoint();
}

void GroupCommit::FinishJob() {
    working_ = false;
    if (booksFailed_) return;
    if (job_.synced) synced_ = job_.upTo;
    if (!job_.synced) return BooksFailed("A sync failed");
    if (checkpointer_.HasFailedDisk()) return BooksFailed(Cause(checkpointer_));
    while (!waiters_.empty() && IsDurable(waiters_.begin()->first)) waiters_.extract(waiters_.begin()).mapped()(true);

    // Unless the log has started over meanwhile.
    if (job_.checkpoint && job_.logRound == logRound_) copiedPages_ = job_.copiedPages;
    // Commits that never pause keep the disk's thread from catching up, and the log from starting over.
    if (logPages_ >= kLongestLog) Guarded("a checkpoint", [this] { copiedPages_ = database_.Checkpoint(); });
    EndStep();
}

void GroupCommit::BooksFailed(const char* cause) {
    booksFailed_ = true;
    qCritical("%s: the books take no more changes until the server is started again", cause);
    database_.KeepLogOnClose();
    database_.RunScript("PRAGMA query_only = ON");
    while (!waiters_.empty()) {
        auto waiter = waiters_.extract(waiters_.begin());
        waiter.mapped()(IsDurable(waiter.key()));
    }
    if (onBooksFailed_) onBooksFailed_();
}

}  // namespace backend
