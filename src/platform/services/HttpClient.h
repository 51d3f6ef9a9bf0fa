#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "platform/engine/Routine.h"
#include "platform/services/HttpMessage.h"

// A request under way. A routine waits for it:  const HttpResponse response = co_await call;
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(HttpResponse finished) { *response_ = std::move(finished); }

    bool IsDone() const { return response_->has_value(); }
    // Throws until it is done.
    const HttpResponse& Response() const { return response_->value(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Handle routine) const;
    HttpResponse await_resume() const { return Response(); }

private:
    friend class HttpClient;

    std::shared_ptr<std::optional<HttpResponse>> response_ = std::make_shared<std::optional<HttpResponse>>();
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Speaks http and https only. Every request ends, with an answer or an error, at the service point of a later frame.
class HttpClient : public QObject {
public:
    HttpCall Send(const HttpRequest& request);

    virtual NetworkReachability Reachability() const = 0;

protected:
    using Finish = std::function<void(HttpResponse)>;

private:
    // Calls `finish` once, now or later.
    virtual void Transfer(const HttpRequest& request, Finish finish) = 0;
};
