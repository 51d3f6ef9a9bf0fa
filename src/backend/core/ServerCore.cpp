/*
 * Builds the store, the rooms, the web server and the dealer on one runtime, and lets HTTP
 * requests through to the web server under a rate limit for each address. The members' order in
 * the class matters: runtime_ comes first because the store's clock reads it.
 */
#include "backend/core/ServerCore.h"

#include <QDir>

#include "backend/runtime/Guarded.h"
#include "backend/store/Store.h"
#include "backend/web/WebServer.h"

namespace backend {
namespace {

constexpr auto kDatabaseFile = "teenpatti.sqlite";
constexpr Millis kSweepPeriod{60'000};
constexpr int kTooManyRequests = 429;
constexpr int kInternalError = 500;

}  // namespace

ServerCore::ServerCore(Runtime runtime, const ServerOptions& options)
    : runtime_(runtime),
      httpRate_(options.limits.httpRequests),
      store_(Store::OpenAtStart(QDir(options.dataFolder).filePath(kDatabaseFile),
                                [this] { return runtime_.scheduler.UtcNow().toSecsSinceEpoch(); })),
      rooms_(runtime_, options.limits, options.appId),
      web_(std::make_unique<WebServer>(runtime_, rooms_, *store_, options.web)),
      dealer_(runtime_, *store_, options.dealer) {
    rooms_.Attach(*web_, &dealer_);
}

ServerCore::~ServerCore() {
    // Members die in reverse order, the dealer and the web server before the rooms, so the rooms
    // must stop using them here.
    rooms_.Shutdown();
}

void ServerCore::HandleHttp(HttpRequest request, HttpReply reply) {
    // A handler may throw after it has answered.
    const HttpReply once = [pending = std::make_shared<HttpReply>(std::move(reply))](HttpResponse response) {
        // The first call empties the shared reply, so a second one finds null and does nothing.
        if (const HttpReply send = std::exchange(*pending, nullptr)) send(std::move(response));
    };
    if (!AdmitHttp(request.address)) return once({.status = kTooManyRequests, .body = "Too many requests"});
    if (!Guarded("an HTTP request", [&] { web_->HandleHttp(std::move(request), once); })) {
        once({.status = kInternalError, .body = "The server could not do that"});
    }
}

bool ServerCore::AdmitHttp(const QString& address) {
    // A request starts the sweep and the sweep does not renew itself, so an idle server runs no
    // timer.
    if (!sweep_.Pending()) sweep_ = runtime_.scheduler.After(kSweepPeriod, [this] { ForgetIdleAddresses(); });
    return httpByAddress_[address].Admit(httpRate_, runtime_.scheduler.Now());
}

void ServerCore::ForgetIdleAddresses() {
    const Millis now = runtime_.scheduler.Now();
    // Limiters still in use stay, or their addresses would get a fresh allowance.
    std::erase_if(httpByAddress_, [&](const auto& entry) { return entry.second.IsIdle(httpRate_, now); });
}

}  // namespace backend
