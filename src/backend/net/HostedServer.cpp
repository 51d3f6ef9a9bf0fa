/*
 * Runs a game server on a thread of its own inside the process that creates it. The constructor
 * binds the port on the caller's thread; the new thread then locks the data folder, opens the
 * books, starts accepting and serves the event loop until it is stopped or the books fail. Other
 * threads reach the game by posting to that loop, after checking under a mutex that it has not
 * ended. The destructor stops the loop before it joins the thread.
 */
#include "backend/net/HostedServer.h"

#include <QDir>
#include <QLockFile>
#include <QUrl>
#include <boost/asio/post.hpp>
#include <future>
#include <mutex>

#include "backend/net/GameThread.h"
#include "backend/net/Sessions.h"
#include "backend/net/SocketBudget.h"
#include "backend/store/Database.h"

namespace backend {
namespace {

using asio::ip::tcp;

// Out of file descriptors, accepting again at once would only spin.
constexpr Millis kAcceptPause{100};
// On the loopback a farewell is heard at once; a window that closes waits no longer than this for a guest far away.
constexpr auto kFarewellPatience = std::chrono::seconds(1);
constexpr auto kHostClosed = "The game that hosted the server has been closed";

tcp::endpoint Resolve(asio::io_context& io, const QString& listen) {
    // The scheme is there only so that QUrl can split host from port, including an IPv6 host in
    // brackets. Text that it cannot parse leaves the host empty and is refused below.
    const QUrl url("tcp://" + listen, QUrl::StrictMode);
    if (url.host().isEmpty() || url.port() < 0 || !url.path().isEmpty()) {
        throw StartError(QStringLiteral("\"%1\" is not HOST:PORT").arg(listen));
    }
    ErrorCode error;
    const auto found = tcp::resolver(io).resolve(url.host().toStdString(), std::to_string(url.port()),
                                                 tcp::resolver::numeric_service, error);
    if (error) throw StartError(QStringLiteral("cannot find the host \"%1\"").arg(url.host()));
    return *found.begin();
}

void MakePrivateFolder(const QString& path) {
    // A folder that already exists keeps its permissions; only a new one is narrowed to its owner.
    if (QDir(path).exists()) return;
    if (!QDir().mkpath(path)) throw StartError("cannot create the data folder " + path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

// Owns the port, the folder lock, the game and what its connections share. It is built on the
// caller's thread; Open and Run belong to the server's thread, while Stop and Advance are called
// from outside it.
class HostedServer::Listener {
public:
    // The port comes first: who finds it taken may join the server there, and has then touched nothing.
    explicit Listener(const HostOptions& options)
        : lock_(QDir(options.server.dataFolder).filePath("server.lock")),
          onBooksFailed_(options.onBooksFailed),
          inGameWindow_(options.inGameWindow) {
        // Written as a negation so that NaN, for which every comparison is false, is refused too.
        if (!(options.clockSpeed >= 0)) throw StartError("the clock cannot run backwards");
        addresses_.emplace(options.trustedProxies);
        Listen(options.listen);
    }

    void Open(const HostOptions& options) {
        Claim(options.server.dataFolder);
        try {
            game_.Open(options, acceptor_, [this](const QString& reason) {
                // This runs on the server's thread inside the loop, so Run can read the reason
                // without a lock once the loop has returned.
                booksFailed_ = reason;
                game_.Io().stop();
            });
        } catch (const StartError&) {
            throw;
        } catch (const DamagedBooks& error) {
            throw StartError(QStringLiteral("cannot use the data in %1: the books are damaged (%2); they were left "
                                            "as they are, for a copy to take their place")
                                 .arg(options.server.dataFolder, error.what()));
        } catch (const ForeignBooks& error) {
            throw StartError(QStringLiteral("cannot use the data in %1: %2; it was left as it is")
                                 .arg(options.server.dataFolder, error.what()));
        } catch (const std::exception& error) {
            throw StartError(
                QStringLiteral("cannot use the data in %1: %2").arg(options.server.dataFolder, error.what()));
        }
        // Only now, because the game sets its client limits while it opens.
        sockets_ = std::make_shared<SocketBudget>(game_.ClientLimits(), std::move(*addresses_));
        Accept();
    }

    tcp::endpoint Endpoint() const { return acceptor_.local_endpoint(); }
    void Run() {
        game_.Run();
        if (!booksFailed_) return;
        {
            // Advance posts under the same lock, so its step is either in the queue before the
            // poll below or sees the flag and is not posted.
            const std::lock_guard lock(running_);
            ended_ = true;
            // A step that was asked for before the end still returns.
            game_.Io().restart();
            // A stopped loop runs nothing until it is restarted; poll then runs what is ready
            // without waiting for more.
            game_.Io().poll();
        }
        // Called on the server's thread with the lock released. The callback must not destroy the
        // HostedServer, whose destructor joins this very thread.
        if (onBooksFailed_) onBooksFailed_(*booksFailed_);
    }
    void Stop() {
        if (inGameWindow_) SayFarewell();
        // The stop holds until a restart, so one that comes while the books are still opening
        // makes the later run return at once.
        game_.Io().stop();
    }
    // A step asked of a server that never opened returns at once.
    void EndUnopened() {
        const std::lock_guard lock(running_);
        ended_ = true;
    }

    void Advance(Millis time) {
        // Shared, because the caller may wake and return while the server's thread is still
        // leaving the task.
        const auto step = std::make_shared<std::packaged_task<void()>>([this, time] { game_.Advance(time); });
        std::future<void> done = step->get_future();
        {
            const std::lock_guard lock(running_);
            if (ended_) return;
            asio::post(game_.Io(), [step] { (*step)(); });
        }
        // Waits outside the lock, which Run needs in order to finish the queued steps. On the
        // server's own thread this would wait for itself.
        done.get();
    }

private:
    void SayFarewell() {
        // Shared with the handler, which may fulfil the promise after the wait below has run out
        // and this function has returned.
        const auto heard = std::make_shared<std::promise<void>>();
        {
            const std::lock_guard lock(running_);
            if (ended_) return;
            asio::post(game_.Io(), [this, heard] {
                game_.Close({RoomErrorCode::HostClosed, kHostClosed}, [heard] { heard->set_value(); });
            });
        }
        heard->get_future().wait_for(kFarewellPatience);
    }

    void Listen(const QString& listen) {
        const tcp::endpoint endpoint = Resolve(game_.Io(), listen);
        try {
            acceptor_ = Acceptor(game_.Io(), endpoint);
        } catch (const boost::system::system_error& error) {
            const QString message =
                "cannot listen on " + listen + ": " + QString::fromStdString(error.code().message());
            // A taken port has an error type of its own, so that the caller can tell it from other
            // failures and join the server there.
            if (error.code() == asio::error::address_in_use) throw PortInUse(message);
            throw StartError(message);
        }
    }

    // Two servers on one set of books would each lend out the same chips.
    void Claim(const QString& folder) {
        if (folder.isEmpty()) throw StartError("no data folder was given");
        MakePrivateFolder(folder);
        // A server holds the lock for as long as it runs, so age alone must not make the lock
        // count as left behind.
        lock_.setStaleLockTime(0);
        if (lock_.tryLock(0)) return;
        throw StartError(lock_.error() == QLockFile::LockFailedError ? "another server uses the data folder " + folder
                                                                     : "cannot write to the data folder " + folder);
    }

    void Accept() {
        acceptor_.async_accept(game_.Io(), [this](ErrorCode error, Socket socket) {
            // Closing the game closes the acceptor, which ends this chain of accepts. If that
            // happens during the pause, the next accept fails and ends here as well.
            if (!acceptor_.is_open()) return;
            if (error) {
                pause_.expires_after(kAcceptPause);
                return pause_.async_wait([this](ErrorCode) { Accept(); });
            }
            // The next accept is under way before this socket is served, so an exception from
            // Serve cannot end the accepting.
            Accept();
            Serve(std::move(socket), game_, bodies_, sockets_);
        });
    }

    // Declared first and so destroyed last: the folder stays locked until the game below has
    // finished with its books.
    QLockFile lock_;
    std::function<void(const QString&)> onBooksFailed_;
    const bool inGameWindow_;
    std::optional<QString> booksFailed_;
    std::mutex running_;
    bool ended_ = false;
    // Must stay ahead of the acceptor and the timer, which use its event loop and have to be
    // destroyed before it.
    GameThread game_;
    Acceptor acceptor_{game_.Io()};
    IoTimer pause_{game_.Io()};
    std::shared_ptr<BodyBudget> bodies_ = std::make_shared<BodyBudget>();
    // Read with the options, and handed on once the books are open.
    std::optional<ClientAddresses> addresses_;
    std::shared_ptr<SocketBudget> sockets_;
};

HostedServer::HostedServer(const HostOptions& options) : listener_(std::make_unique<Listener>(options)) {
    const tcp::endpoint endpoint = listener_->Endpoint();
    const QString host = QString::fromStdString(endpoint.address().to_string());
    port_ = endpoint.port();
    address_ = (endpoint.address().is_v6() ? '[' + host + ']' : host) + ':' + QString::number(port_);

    std::promise<void> opening;
    opened_ = opening.get_future().share();
    // The options are copied because an opening in the background outlasts this constructor and
    // perhaps the caller's own object.
    thread_ = std::thread([this, options, opening = std::move(opening)]() mutable {
        try {
            listener_->Open(options);
        } catch (...) {
            listener_->EndUnopened();
            return opening.set_exception(std::current_exception());
        }
        opening.set_value();
        listener_->Run();
    });
    // From here on a failed opening shows only through the shared future.
    if (options.openInBackground) return;
    try {
        AwaitOpening();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, and destroying a
        // thread that has not been joined would terminate the process.
        thread_.join();
        throw;
    }
}

HostedServer::~HostedServer() {
    listener_->Stop();
    thread_.join();
}

void HostedServer::Advance(Millis time) {
    listener_->Advance(time);
}

}  // namespace backend
