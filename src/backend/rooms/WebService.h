#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "backend/rooms/Presence.h"

namespace backend {

// A web RPC on its way through the web server. It may be copied and answered later, on the game thread; once its
// connection has gone the three functions do nothing.
struct WebCall {
    QString method;
    WebRpcParams params;
    QString userId;   // whom the connection is bound to; empty before a login
    QString address;  // the caller's network address, without a port
    QString host;     // "host:port" as the caller reached us, for the addresses of pictures

    std::function<void(const QString& text)> Answer;
    // An error frame in place of an answer.
    std::function<void(const QString& reason)> Refuse;
    // Binds the connection to a user, whose older connection is unbound. A reconnect presents the token to Resume.
    std::function<void(const QString& userId, const QString& token)> Bind;
};

struct HttpRequest {
    QByteArray method;
    QByteArray target;                     // path and query, not decoded
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
    QString address;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
};

// Called once, on the game thread, now or later.
using HttpReply = std::function<void(HttpResponse)>;

// The web server as the room service sees it. A handler's exception is logged and answered as a failure.
class WebService {
public:
    virtual ~WebService() = default;

    // A bound connection's call whose "UserId" names another user never gets here. An unbound connection's calls all
    // do: it is for the web server to say which of them need no login.
    virtual void HandleWebRpc(WebCall call) = 0;
    virtual void HandleHttp(HttpRequest request, HttpReply reply) = 0;

    // Methods whose answers a client of this game version is sent unasked as soon as it is welcome, before any login.
    virtual QStringList Greetings(const QString& /*gameVersion*/) const { return {}; }

    // The user whose current login has this token.
    virtual std::optional<QString> Resume(const QString& token) = 0;

    // Whether the user, who holds no invitation, may enter this private table. `creating` says that its room is about
    // to be opened, under the lobby name that the user gave.
    virtual bool AdmitsToPrivateTable(const QString& userId, const RoomAddress& room, bool creating) = 0;

    // A player's write of their own properties that asked to be passed on.
    virtual void OnPropertiesForwarded(const QString& /*userId*/, const RoomProperties& /*changes*/) {}
};

}  // namespace backend
