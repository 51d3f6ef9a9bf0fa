/*
 * Carries requests over Qt's network stack and reports whether the machine has a usable network.
 * Each transfer collects its body in a response shared by the reply's handlers, and the handler of
 * the finished signal is the one place that calls finish. A time-out or an oversized body records
 * its reason and aborts, which leads to that same signal.
 */
#include "platform/services/NetworkHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kReachabilityPeriodMs = 2000;

bool IsUsable(const QNetworkInterface& interface) {
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack) &&
           !interface.addressEntries().isEmpty();
}

// Qt reports an error status as an error too; those have the codes from ContentAccessDenied up.
bool BrokeOff(const QNetworkReply& reply) {
    return reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
}

}  // namespace

NetworkReachability NetworkHttpClient::Reachability() const {
    if (!serverIsLocal_ && (!sinceChecked_.isValid() || sinceChecked_.hasExpired(kReachabilityPeriodMs))) {
        // A scan is reused for two seconds: one made at 0 ms still answers at 1500 ms, and a call
        // at 2100 ms scans again. A local server skips this, which leaves the initial true.
        sinceChecked_.start();
        hasNetwork_ = std::ranges::any_of(QNetworkInterface::allInterfaces(), IsUsable);
    }
    return hasNetwork_ ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void NetworkHttpClient::Transfer(const HttpRequest& request, Finish finish) {
    if (!network_) network_ = new QNetworkAccessManager(this);

    QNetworkRequest outgoing(request.url);
    outgoing.setMaximumRedirectsAllowed(kMaxRedirects);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) outgoing.setRawHeader(name, value);

    QNetworkReply* reply = request.method == "GET"
                               ? network_->get(outgoing)
                               : network_->sendCustomRequest(outgoing, request.method, request.body);
    const auto response = std::make_shared<HttpResponse>();
    const auto giveUp = [reply, response](const QString& reason) {
        *response = {.error = reason};
        // Aborting emits finished, so the reason has to be stored first; otherwise Qt's own text
        // for a cancelled request would be reported.
        reply->abort();
    };

    // For the whole transfer: an idle time-out would let a server trickle for ever. The timer goes with the
    // reply, where QTimer::singleShot would keep the body in memory until the time was up.
    auto* deadline = new QTimer(reply);
    deadline->callOnTimeout([giveUp] { giveUp("Timed out"); });
    deadline->start(request.timeout);

    connect(reply, &QNetworkReply::readyRead, this, [reply, response, giveUp, limit = request.maxResponseBytes] {
        // Checked before reading, so the body never exceeds the limit: with 4194304 allowed,
        // 4000000 held and 200000 waiting end the request.
        if (response->body.size() + reply->bytesAvailable() > limit) return giveUp("The answer is too large");
        response->body += reply->readAll();
    });

    connect(reply, &QNetworkReply::finished, this, [reply, response, finish] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (response->IsNetworkError()) return finish(*response);
        // A connection lost midway can have status 200 and a partial body, which BrokeOff catches;
        // a 404 is a whole answer and goes on.
        if (status == 0 || BrokeOff(*reply)) return finish({.error = reply->errorString()});

        response->status = status;
        for (const auto& [name, value] : reply->rawHeaderPairs()) response->headers[name.toLower()] = value;
        finish(*response);
    });
}
