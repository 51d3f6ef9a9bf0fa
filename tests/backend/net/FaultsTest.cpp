#include "backend/net/SocketFixture.h"
#include "backend/store/Store.h"

namespace {

using Opcode = RawSocket::Opcode;

using Faults = BusyServer;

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

}  // namespace
