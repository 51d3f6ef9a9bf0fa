/*
 * Declares the web side of the server, which receives RPCs, HTTP requests and questions about
 * logins and private tables.
 */
#pragma once

#include "backend/rooms/WebService.h"
#include "backend/web/WebContext.h"

namespace backend {

// Routes web RPCs and HTTP requests to the features that serve them.
class WebServer final : public WebService {
public:
    WebServer(Runtime& runtime, Presence& presence, Store& store, WebSettings settings = {})
        : context_{runtime, presence, store, settings} {}

    void HandleWebRpc(WebCall call) override;
    void HandleHttp(HttpRequest request, HttpReply reply) override;
    QStringList Greetings(const QString& gameVersion) const override;
    std::optional<QString> Resume(const QString& token) override;
    bool AdmitsToPrivateTable(const QString& userId, const RoomAddress& room, bool creating) override;

private:
    // Built once, from the constructor's arguments and its own defaults; the counts of attempts in
    // it last as long as the server.
    WebContext context_;
};

}  // namespace backend
