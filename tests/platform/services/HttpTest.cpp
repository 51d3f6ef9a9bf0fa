/*
 * Runs the HTTP client against a TCP server in the same process, so that the exact bytes of both
 * request and reply are under the test's control. Fetch sets the reply, sends the request and
 * steps frames until the call is done; meanwhile the server's handlers gather what arrives and
 * answer once the request is complete. The tests then look at the response, at the bytes received
 * or at the encoded form itself.
 */
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>

#include "platform/services/NetworkHttpClient.h"
#include "support/stage/Stage.h"

namespace {

using namespace std::chrono_literals;

// A real client, and on the loopback a server that sends `reply_` to whoever has sent it something.
class Http : public EngineStage {
protected:
    Http() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received_ += socket->readAll();
                // A request may arrive in several pieces, so the answer waits for the blank line
                // and the body that end it. With an empty reply_ the server stays silent and
                // leaves the client to time out.
                if (reply_.isEmpty() || !received_.endsWith(requestEnd_)) return;
                socket->write(reply_);
                // Closes only after the pending bytes are written. For a reply without a
                // Content-Length, the close is what marks the end of the body.
                socket->disconnectFromHost();
            });
        });
    }

    QString Address() const { return QString("http://127.0.0.1:%1/path").arg(server_.serverPort()); }

    // The request must not be done straight after Send, even when it is refused without any
    // traffic; its outcome appears while frames are stepped. The minute is only a ceiling for a
    // call that never ends.
    HttpResponse Fetch(const HttpRequest& request, const QByteArray& reply) {
        reply_ = reply;
        // Set before sending, since the server's handler compares against it. received_ is not
        // cleared between calls, which does no harm here because only its end is compared.
        requestEnd_ = "\r\n\r\n" + request.body;
        const HttpCall call = client_.Send(request);
        EXPECT_FALSE(call.IsDone());
        const auto done = [&] {
            StepFrame();
            return call.IsDone();
        };
        EXPECT_TRUE(QTest::qWaitFor(done, 60'000));
        return call.Response();
    }

    // Declared before the server and therefore destroyed after it, as the handlers of its sockets
    // use them.
    QByteArray reply_, requestEnd_, received_;
    QTcpServer server_;
    NetworkHttpClient client_{true};
};

TEST_F(Http, PostsAFormAndTakesAnErrorStatusAsAnAnswer) {
    const auto request = HttpRequest::PostForm(Address(), {{"User Id", "7"}, {"Pic", "a+b/c=&"}});
    const HttpResponse response =
        Fetch(request, "HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nno");

    EXPECT_TRUE(received_.startsWith("POST /path "));
    EXPECT_TRUE(received_.contains("application/x-www-form-urlencoded"));
    // Space, plus, slash, equals and ampersand are all escaped inside names and values, so the
    // bare "=" and "&" can only be separators.
    EXPECT_EQ(request.body, "User%20Id=7&Pic=a%2Bb%2Fc%3D%26");
    EXPECT_FALSE(response.IsNetworkError());
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.status, 403);
    EXPECT_EQ(response.Header("Content-Type"), "text/plain");
    EXPECT_EQ(response.Text(), "no");
}

TEST_F(Http, ABinaryFieldMakesAMultipartForm) {
    const auto request = HttpRequest::PostForm(Address(), {{"Id", "7"}, {"Pic", "\xFF\xD8", "me.jpg", "image/jpeg"}});
    // The header ends in "boundary=...", so the part after the last "=" is the boundary; in the
    // body each use of it is preceded by two dashes.
    const QByteArray boundary = "--" + request.headers["Content-Type"].split('=').last();
    EXPECT_EQ(request.body, boundary + "\r\nContent-Disposition: form-data; name=\"Id\"\r\n\r\n7\r\n" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"Pic\"; filename=\"me.jpg\"\r\n"
                                "Content-Type: image/jpeg\r\n\r\n\xFF\xD8\r\n" +
                                boundary + "--\r\n");
}

TEST_F(Http, AnythingButAWholeAnswerFromTheWebIsAnError) {
    HttpRequest small = HttpRequest::Get(Address());
    small.maxResponseBytes = 1000;
    HttpRequest hasty = HttpRequest::Get(Address());
    hasty.timeout = 50ms;

    // In order: a body of 100000 bytes against a limit of 1000, a body of 9 bytes where 500 were
    // announced, two addresses that are not on the web, and a server that never answers within the
    // 50 ms.
    const std::pair<HttpRequest, QByteArray> cases[] = {
        {small, "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(100'000, 'x')},
        {small, "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\ncut short"},
        {HttpRequest::Get("file:///etc/hostname"), ""},
        {HttpRequest::Get("qrc:/Lang/lang.xml"), ""},
        {hasty, ""},
    };
    for (const auto& [request, reply] : cases) {
        const HttpResponse response = Fetch(request, reply);
        EXPECT_TRUE(response.IsNetworkError()) << reply.left(60).toStdString();
        EXPECT_TRUE(response.body.isEmpty());
    }
}

TEST_F(Http, ARedirectNeverLeadsToALocalFile) {
    const HttpResponse response = Fetch(
        HttpRequest::Get(Address()), "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_TRUE(response.body.isEmpty());
}

}  // namespace
