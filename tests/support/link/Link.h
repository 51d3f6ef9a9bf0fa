#pragma once

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

#include "backend/core/ServerCore.h"
#include "support/link/LinkTransport.h"

// The real server core with no sockets and no threads, on a clock that moves only when told. Nothing travels until
// Pump or Advance. It must outlive the use of its transports, though not the transports themselves.
class Link {
public:
    static inline const QString kClientAddress = QStringLiteral("127.0.0.1");
    static inline const QByteArray kServerHost = "127.0.0.1:" + QByteArray::number(kDefaultServerPort);

    // Cheap password hashes, the test store's receipts honoured, and as many new accounts from one address as a test
    // needs, of either kind.
    static backend::ServerOptions TestOptions() {
        return {.web = {.scryptCostLog2 = 4,
                        .honourTestReceipts = true,
                        .newAccountsByAddress = {.burst = 1e9},
                        .newPracticeAccountsByAddress = {.burst = 1e9}}};
    }

    // Without a data folder in the options it uses a temporary one. One seed gives one run.
    explicit Link(std::uint64_t seed = 1, backend::ServerOptions options = TestOptions());
    ~Link();

    std::unique_ptr<LinkTransport> NewTransport(const QString& address = kClientAddress);
    // Answered before this returns. The status is 0 while the server is stopped.
    backend::HttpResponse Http(backend::HttpRequest request);

    // Delivers frames and does background work until none is left. Does nothing when called from within itself.
    void Pump();
    // Moves the clock from timer to timer, pumping after each.
    void Advance(backend::Millis time);
    // Advances until the condition holds; false when it still does not after `limit`.
    bool AdvanceUntil(const std::function<bool()>& condition, backend::Millis limit = std::chrono::minutes(5));

    // As the process would: connections break and unfinished background work is lost. The data folder stays.
    void Crash();
    void Start();
    // Crashes and starts again.
    void Restart();
    bool IsRunning() const { return core_ != nullptr; }

    backend::ServerCore& Server() { return *core_; }
    // Scripted players may set their own timers on it.
    backend::Scheduler& Clock() { return scheduler_; }
    const QString& DataFolder() const { return options_.dataFolder; }

    // What the server takes for its own address on new connections, and so puts before its pictures.
    QByteArray host = kServerHost;

private:
    friend class LinkTransport;

    class DeferredExecutor final : public backend::Executor {
    public:
        void Run(std::function<void()> work, std::function<void()> done) override;
        bool RunNext();
        void Clear() { jobs_.clear(); }

    private:
        std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
    };

    QTemporaryDir temporaryFolder_;
    backend::ServerOptions options_;
    backend::Scheduler scheduler_;
    backend::SeededRandom random_;
    DeferredExecutor executor_;
    std::shared_ptr<LinkTransport::Deliveries> deliveries_ = std::make_shared<LinkTransport::Deliveries>();
    bool pumping_ = false;
    std::unique_ptr<backend::ServerCore> core_;
};
