#pragma once

#include <QFile>
#include <atomic>
#include <map>

#include "backend/runtime/Runtime.h"
#include "backend/store/Database.h"

namespace backend {

// Takes the wait for the disk off the game thread. A commit returns once it is written; one sync on the disk's thread
// then makes all commits so far durable. What the server says after a commit, in the same step of its thread, carries
// that commit's ticket and is held back until then. So nobody hears of a change that a power cut could undo, and the
// other tables play on meanwhile.
class GroupCommit {
public:
    using Ticket = std::uint64_t;
    using Waiter = std::function<void(bool durable)>;

    // The work that it gives to `disk` must be over, and the database no longer written, when this is destroyed.
    GroupCommit(Database& database, Executor& disk, std::function<void()> beforeSync = {});
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Copies the log into the database this often while it holds anything new, so that after a crash the books lie
    // mostly in the database, and a damaged log would cost little.
    void CheckpointEvery(Scheduler& scheduler, Millis period);

    // For whatever is sent now.
    Ticket Current() const { return current_; }
    void EndStep();

    bool IsDurable(Ticket ticket) const { return ticket <= synced_; }
    // May call back at once. After a failed sync, or a write that the disk refused, nobody knows what the disk holds:
    // the books have failed. Every waiter gets false, and the database refuses all further writes.
    void Await(Ticket ticket, Waiter waiter);
    // Called once when the books fail, after the waiters.
    void OnBooksFailed(std::function<void()> action) { onBooksFailed_ = std::move(action); }
    bool HaveBooksFailed() const { return booksFailed_; }
    // Between any two things that the game thread does, never inside one: fails the books if the disk has failed them,
    // and says whether it has. A sync that failed counts at once, before the disk's thread has handed its work back, so
    // that nothing that fell due meanwhile runs on the books.
    bool CheckForFailedBooks();

private:
    struct Job {
        Ticket upTo = 0;
        bool checkpoint = false;
        std::uint64_t logRound = 0;
        bool synced = false;
        int copiedPages = 0;
    };

    void StartJob();
    void Work();
    void FinishJob();
    void BooksFailed(const char* cause);

    Database& database_;
    Executor& disk_;

    Ticket current_ = 0;
    Ticket written_ = 0;
    Ticket synced_ = 0;
    int logPages_ = 0;
    int copiedPages_ = 0;
    // How often the log has started over.
    std::uint64_t logRound_ = 0;
    bool checkpointDue_ = false;
    Timer checkpointTimer_;
    bool booksFailed_ = false;
    std::multimap<Ticket, Waiter> waiters_;
    std::function<void()> onBooksFailed_;
    // Set by the disk's thread.
    std::atomic<bool> syncFailed_ = false;

    // While there is a job, these belong to the disk's thread.
    bool working_ = false;
    Job job_;
    std::function<void()> beforeSync_;
    Database checkpointer_;
    QFile log_;
};

}  // namespace backend
