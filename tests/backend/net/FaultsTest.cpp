#include <list>

#include "backend/net/SocketFixture.h"
#include "backend/store/Store.h"

namespace {

using Opcode = RawSocket::Opcode;
using testing::AllOf;
using testing::HasSubstr;

using Faults = BusyServer;

constexpr int kServed = 200;
const QByteArray kPictureRequest =
    "GET " + backend::AvatarPicture(1).toLatin1() + " HTTP/1.1\r\nHost: localhost\r\n\r\n";

// The status of the answer to a request for a picture, after which a served connection stays open.
int StatusOfARequest(RawSocket& client) {
    client.Write(kPictureRequest);
    const QByteArray answer = client.ReadUntil("\r\n");
    if (answer.contains(" 200 ") && !answer.contains("IEND")) client.ReadUntil("IEND");
    return answer.split(' ').value(1).toInt();
}

// Connections as a browser leaves them between requests.
std::list<RawSocket> IdleBetweenRequests(int port, int count) {
    std::list<RawSocket> idle;
    for (int client = 0; client < count; ++client) EXPECT_EQ(StatusOfARequest(idle.emplace_back(port)), kServed);
    return idle;
}

int StatusOfARequestFrom(int port, const QHostAddress& from = QHostAddress(QHostAddress::LocalHost)) {
    RawSocket client(port, from);
    return StatusOfARequest(client);
}

TEST_F(Faults, AClientThatReadsNothingIsCutOff) {
    // Only the send queue's bound can end this: the room's talker is allowed any rate, and silence any length.
    backend::HostOptions options = Options();
    options.server.limits.frames = {.burst = 1e9, .perSecond = 1e9};
    options.server.limits.dropAfter = std::chrono::hours(1);
    Host(options);

    SocketClient neighbour(server->Address());
    ASSERT_TRUE(neighbour.LogIn("neighbour") && neighbour.JoinOrCreate("deaf", kRelay, {}));
    RawSocket deaf(server->Port());
    ASSERT_TRUE(deaf.Sit("deaf", kRelay));
    ASSERT_TRUE(neighbour.Await([&] { return neighbour.Client().Players().size() == 2; }));

    EXPECT_TRUE(neighbour.Await([&] {
        neighbour.Client().RaiseEvent(1, QString(15'000, 'x'));
        return neighbour.Client().Players().size() == 1;
    }));
    EXPECT_TRUE(neighbour.Client().InRoom());
    EXPECT_TRUE(HonestTablePlaysOn());
}

TEST_F(Faults, AClientThatFloodsOrSendsAnEndlessFrameIsCutOff) {
    backend::HostOptions options = Options();
    options.server.limits.dropAfter = std::chrono::hours(1);
    Host(options);

    const QByteArray filler(1000, 'x');
    const struct {
        const char* name;
        QByteArray start;
        QByteArray repeated;
    } cases[] = {
        {"events", {}, RawSocket::Frame(R"({"op":"raise","code":1})")},
        {"pings", {}, RawSocket::Frame({}, Opcode::Ping)},
        {"one frame", RawSocket::Frame({}, Opcode::Text, true, 1ull << 40), filler},
        {"fragments", RawSocket::Frame(filler, Opcode::Text, false),
         RawSocket::Frame(filler, Opcode::Continuation, false)},
        {"empty fragments", RawSocket::Frame("{", Opcode::Text, false),
         RawSocket::Frame({}, Opcode::Continuation, false)},
    };
    for (const auto& attack : cases) {
        RawSocket attacker(server->Port());
        ASSERT_TRUE(attacker.Sit(attack.name, kRelay));
        attacker.Write(attack.start);
        EXPECT_TRUE(attacker.IsCutOffWhileRepeating(attack.repeated)) << attack.name;
        EXPECT_TRUE(HonestTablePlaysOn()) << attack.name;
    }
}

TEST_F(Faults, AnEndlessUploadIsCutOff) {
    Host(Options());
    const QByteArray post = "POST /api/UploadProfilePic HTTP/1.1\r\nHost: localhost\r\n";
    const QByteArray chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    const std::pair<QByteArray, QByteArray> cases[] = {
        {post + "Content-Length: 99999999999\r\n\r\n", "x"},
        {chunked, "400\r\n" + QByteArray(0x400, 'x') + "\r\n"},
        {chunked + "1;", "x"},
        {post, "Another: header\r\n"},
    };
    for (const auto& [start, repeated] : cases) {
        RawSocket attacker(server->Port());
        attacker.Write(start);
        EXPECT_TRUE(attacker.IsCutOffWhileRepeating(repeated)) << start.toStdString();
        EXPECT_TRUE(HonestTablePlaysOn());
    }
}

TEST_F(Faults, UnfinishedUploadsShareABoundedBudget) {
    backend::HostOptions options = Options();
    options.server.limits.bodyBytesInFlight = 1500;
    Host(options);
    const QByteArray header = "POST /api/UploadProfilePic HTTP/1.1\r\nContent-Length: 1000\r\n\r\n";
    const auto statusOfAnUpload = [&] {
        RawSocket client(server->Port());
        client.Write(header + QByteArray(1000, 'x'));
        return client.ReadUntil("\r\n").split(' ').value(1).toInt();
    };

    RawSocket slow(server->Port());
    slow.Write(header);
    EXPECT_TRUE(SpinUntil([&] { return statusOfAnUpload() == 503; }));
    slow.Finish();
    EXPECT_EQ(statusOfAnUpload(), 403);
}

TEST_F(Faults, PicturesThatNobodyReadsShareThatBudgetToo) {
    QByteArray request;
    {
        backend::Store books(folder.filePath("teenpatti.sqlite"));
        const backend::AccountId owner = books.OpenAccount({}).id;
        books.accounts.SaveUpload(owner, QByteArray(1 << 20, 'x'));
        request = "GET " + books.accounts.Find(owner)->picture.toLatin1() + " HTTP/1.1\r\n\r\n";
    }
    backend::HostOptions options = Options();
    options.server.limits.bodyBytesInFlight = 3 << 19;
    Host(options);
    const auto statusFor = [&](RawSocket& client) {
        client.Write(request);
        return client.ReadUntil("\r\n").split(' ').value(1).toInt();
    };
    const auto statusForAnother = [&] {
        RawSocket client(server->Port());
        return statusFor(client);
    };

    std::optional<RawSocket> deaf(server->Port());
    EXPECT_EQ(statusFor(*deaf), 200);
    EXPECT_EQ(statusForAnother(), 503);
    deaf.reset();
    EXPECT_TRUE(SpinUntil([&] { return statusForAnother() == 200; }));
}

TEST_F(Faults, PastTheSocketBudgetANewcomerIsToldAtOnceWhateverItAsks) {
    backend::HostOptions options = Options();
    options.server.limits.connections = 6;
    Host(options);

    // The honest table holds two places, and these the rest.
    std::list<RawSocket> idle = IdleBetweenRequests(server->Port(), 4);

    RawSocket plain(server->Port());
    plain.Write(kPictureRequest);
    EXPECT_THAT(plain.ReadUntil("full").toStdString(), AllOf(HasSubstr(" 503 "), HasSubstr("The server is full")));
    RawSocket room(server->Port());
    room.Write(RawSocket::kUpgrade);
    EXPECT_THAT(room.ReadUntil("full").toStdString(), AllOf(HasSubstr(" 101 "), HasSubstr(R"("code":9)")));
    EXPECT_TRUE(room.Finish());

    idle.pop_front();
    EXPECT_TRUE(SpinUntil([&] { return StatusOfARequestFrom(server->Port()) == kServed; }));
    EXPECT_TRUE(HonestTablePlaysOn());
}

TEST_F(Faults, OneAddressHoldsOnlyAFewConnectionsThatAreNotRoomsYet) {
    constexpr int kTooMany = 429;
    backend::HostOptions options = Options();
    options.server.limits.waitingConnectionsByAddress = 3;
    // The honest table's two connections come from the same address, but they are rooms.
    Host(options);

    std::list<RawSocket> idle = IdleBetweenRequests(server->Port(), 3);
    RawSocket upgrade(server->Port());
    upgrade.Write(RawSocket::kUpgrade);
    EXPECT_THAT(upgrade.ReadUntil("address").toStdString(),
                AllOf(HasSubstr(" 429 "), HasSubstr("Too many connections from this address")));
    EXPECT_EQ(StatusOfARequestFrom(server->Port()), kTooMany);
    EXPECT_EQ(StatusOfARequestFrom(server->Port(), QHostAddress("127.0.0.2")), kServed) << "another address";

    idle.pop_front();
    EXPECT_TRUE(SpinUntil([&] { return StatusOfARequestFrom(server->Port()) == kServed; }));
    EXPECT_TRUE(HonestTablePlaysOn());
}

}  // namespace
