#include "backend/net/SocketFixture.h"
#include "support/fuzz/Mutator.h"

namespace {

using Fuzz = BusyServer;

TEST_F(Fuzz, ServerSockets) {
    backend::HostOptions options = Options();
    options.server.limits.httpRequests = {.burst = 1e9, .perSecond = 1e9};
    Host(options);

    const QByteArray post = "POST /api/UploadProfilePic HTTP/1.1\r\nHost: localhost\r\n";
    const QByteArrayList requests{
        "GET /avatars/avatar_1.png HTTP/1.1\r\nHost: localhost\r\n\r\nHEAD / HTTP/1.0\r\n\r\n",
        "GET /privacypolicy/PlayerAccountHistory?e=abc%2B HTTP/1.1\r\nConnection: close\r\n\r\n",
        post + "Content-Length: 34\r\n\r\nUserId=1&SessionKey=2&ProfilePic=3",
        post + "Transfer-Encoding: chunked\r\n\r\n8;a=b\r\nUserId=1\r\n0\r\nTrailer: 1\r\n\r\n",
        RawSocket::kUpgrade,
    };
    const QByteArray frames = RawSocket::Frame(frames::EncodeFromClient(frames::Hello{"teenpatti", "v2"})) +
                              RawSocket::Frame("ping", RawSocket::Opcode::Ping) +
                              RawSocket::Frame(R"({"op":"webRpc",)", RawSocket::Opcode::Text, false) +
                              RawSocket::Frame(R"("method":"defaultuserdata"})", RawSocket::Opcode::Continuation);

    Mutator mutator;
    for (int round = 0; round < Mutator::Rounds(500); ++round) {
        RawSocket socket(server->Port());
        const bool upgraded = mutator.OneIn(3);
        if (upgraded) {
            socket.Write(RawSocket::kUpgrade);
            socket.ReadUntil("\r\n\r\n");
        }
        const QByteArray input = mutator.Mutate(upgraded ? frames : mutator.Pick(requests));
        socket.Write(input);
        ASSERT_TRUE(socket.Finish()) << input.toPercentEncoding().toStdString();
        // The honest players must answer their pings.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(HonestTablePlaysOn());
}

}  // namespace
