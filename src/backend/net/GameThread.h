#pragma once

#include <QThreadPool>
#include <map>
#include <memory>
#include <unordered_set>

#include "backend/core/ServerCore.h"
#include "backend/net/HostedServer.h"
#include "backend/net/Sockets.h"
#include "backend/store/GroupCommit.h"

namespace backend {

// The core on a real machine: its clock follows the system's, and one thread serves it and all the sockets, so that a
// move crosses no queue and no lock.
class GameThread {
public:
    GameThread() = default;
    ~GameThread();

    asio::io_context& Io() { return io_; }
    Millis Now() const { return scheduler_.Now(); }
    const Limits& ClientLimits() const { return limits_; }
    GroupCommit& Commits() { return *commits_; }

    // When the books fail, the listener and the connections that are not room connections are closed, and
    // `onBooksFailed` is called with a line fit to show once every room client has been told why and let go, or at the
    // deadline, whatever is still attached then.
    void Open(const HostOptions& options, Acceptor& listener, std::function<void(const QString& reason)> onBooksFailed);
    // Ends the game in good order, likewise, with the farewell given: `closed` is called once every room client has
    // heard it, or at the deadline.
    void Close(const RoomError& farewell, std::function<void()> closed);
    // Until Io() is stopped.
    void Run();
    void Advance(Millis time);

    // Every call into the core goes through here, so that the clock is right before it and the timer after it. Once
    // the books have failed nothing reaches the core, which would only deal hands that it could not settle.
    template <class Action>
    void Enter(Action&& action) {
        if (commits_->CheckForFailedBooks()) return;
        CatchUp();
        // The timers that it ran may have found the disk full.
        if (commits_->CheckForFailedBooks()) return;
        action(*core_);
        Settle();
    }

    // The room connections, which are told why when the game closes. One that comes after is told at once.
    void Attach(Peer& peer);
    void Detach(Peer& peer);
    // The connections that are not room connections (yet), which closing the game simply closes.
    void Attach(Socket& socket) { sockets_.insert(&socket); }
    void Detach(Socket& socket) { sockets_.erase(&socket); }

private:
    class Pool final : public Executor {
    public:
        Pool(GameThread& game, int threads);

        void Run(std::function<void()> work, std::function<void()> done) override;
        // Gives up the work that has not started.
        void Abandon();
        void Finish();

    private:
        void Complete(std::uint64_t job);

        GameThread& game_;
        std::uint64_t lastJob_ = 0;
        // These stay on the game thread, because what they hold belongs to the core.
        std::map<std::uint64_t, std::function<void()>> completions_;
        QThreadPool threads_;
    };

    static constexpr int kWorkerThreads = 2;

    bool IsStepped() const { return speed_ == HostOptions::kSteppedClock; }
    void CatchUp();
    void RunTimersUntil(Millis time);
    void Settle();
    void BooksFailed();
    void LetGo();

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double speed_ = 1;
    Limits limits_;
    Scheduler scheduler_{QDateTime::currentDateTimeUtc()};
    SecureRandom random_;
    // Before the loop, whose end destroys the sessions that are still open.
    std::unordered_set<Peer*> peers_;
    std::unordered_set<Socket*> sockets_;
    std::function<void(const QString&)> onBooksFailed_;
    std::function<void()> closed_;
    QByteArray farewell_;
    bool closing_ = false;
    Acceptor* listener_ = nullptr;
    asio::io_context io_{1};
    IoTimer timer_{io_};
    IoTimer letGo_{io_};
    std::optional<Millis> armedFor_;
    Pool workers_{*this, kWorkerThreads};
    Pool disk_{*this, 1};
    std::unique_ptr<ServerCore> core_;
    std::optional<GroupCommit> commits_;
};

}  // namespace backend
