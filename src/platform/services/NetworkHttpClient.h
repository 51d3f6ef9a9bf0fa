#pragma once

#include <QElapsedTimer>

#include "platform/services/HttpClient.h"

class QNetworkAccessManager;

class NetworkHttpClient : public HttpClient {
public:
    // A game whose server is on this machine needs no network, and so is never cut off.
    explicit NetworkHttpClient(bool serverIsLocal) : serverIsLocal_(serverIsLocal) {}

    NetworkReachability Reachability() const override;

private:
    void Transfer(const HttpRequest& request, Finish finish) override;

    bool serverIsLocal_;
    QNetworkAccessManager* network_ = nullptr;

    // Asked for on every frame of the table, and slow to find out.
    mutable QElapsedTimer sinceChecked_;
    mutable bool hasNetwork_ = true;
};
