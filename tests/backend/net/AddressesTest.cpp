#include "backend/net/SocketFixture.h"
#include "platform/services/rooms/wire/Frames.h"

namespace {

using Addresses = SocketFixture;

constexpr auto kProxy = "127.0.0.1";
constexpr auto kFartherProxy = "192.0.2.7";
// As many registrations as one address is given at once.
constexpr int kOpenRegistrations = 5;

// Whether a new cash account is opened for the client, whose upgrade carries the header as given.
bool Registers(int port, const QHostAddress& from, const QByteArray& forwardedFor, const QString& name) {
    RawSocket client(port, from);
    QByteArray upgrade = RawSocket::kUpgrade;
    upgrade.insert(upgrade.indexOf("\r\n") + 2, "X-Forwarded-For: " + forwardedFor + "\r\n");
    const WebRpcParams registration{
        {"UserType", "Cash"}, {"UserName", name}, {"Password", "a password"}, {"DoAction", "Login"}};
    const bool answered =
        client.Write(upgrade) && client.ReadUntil("\r\n\r\n").contains(" 101 ") &&
        client.Write(RawSocket::Frame(frames::EncodeFromClient(frames::Hello{"teenpatti", "v2"}))) &&
        client.ReadUntil("welcome").contains("welcome") &&
        client.Write(RawSocket::Frame(frames::EncodeFromClient(frames::WebRpc{"CreateProfile", registration})));
    return answered && client.ReadUntil("\"CreateProfile\"").contains("\"bound\"");
}

TEST_F(Addresses, OnlyATrustedProxySaysWhoItsClientsAreAndAnIPv6HouseholdIsOne) {
    backend::HostOptions options = Options();
    // Both families, so that a peer on IPv4 is seen mapped into IPv6.
    options.listen = "[::]:0";
    options.trustedProxies = {kProxy, kFartherProxy};
    options.server.web.newAccountsByAddress = backend::WebSettings{}.newAccountsByAddress;
    const backend::HostedServer server(options);

    const QHostAddress proxy(kProxy);
    const QHostAddress stranger("127.0.0.2");
    const struct {
        const char* name;
        QHostAddress from;
        std::function<QByteArray(int)> forwardedFor;
        bool eachIsAnother;
    } cases[] = {
        {"seven players behind a proxy", proxy, [](int n) { return "10.1.0." + QByteArray::number(n); }, true},
        {"behind two proxies", proxy,
         [](int n) { return "10.2.0." + QByteArray::number(n) + ":5000, " + kFartherProxy; }, true},
        {"the header twice, the client's own and the proxy's", proxy,
         [](int n) { return "203.0.113.3\r\nX-Forwarded-For: 10.3.0." + QByteArray::number(n); }, true},
        {"with ports", proxy, [](int n) { return "[2001:db8:4:" + QByteArray::number(n) + "::1]:443"; }, true},
        {"a client who forges the header behind the proxy", proxy,
         [](int n) { return "10.5.0." + QByteArray::number(n) + ", 203.0.113.5"; }, false},
        {"a peer that is no proxy", stranger, [](int n) { return "10.6.0." + QByteArray::number(n); }, false},
        {"a peer on IPv6 that is no proxy", QHostAddress(QHostAddress::LocalHostIPv6),
         [](int n) { return "10.7.0." + QByteArray::number(n); }, false},
        {"one IPv6 /64", proxy, [](int n) { return "2001:db8:7:0:" + QByteArray::number(n) + "::1"; }, false},
        {"IPv4 mapped into IPv6", proxy, [](int n) { return QByteArray(n % 2 ? "::ffff:" : "") + "203.0.113.8"; },
         false},
    };
    int accounts = 0;
    for (const auto& [name, from, forwardedFor, eachIsAnother] : cases) {
        for (int player = 1; player <= 7; ++player) {
            const QString userName = QStringLiteral("player%1").arg(++accounts);
            EXPECT_EQ(Registers(server.Port(), from, forwardedFor(player), userName),
                      eachIsAnother || player <= kOpenRegistrations)
                << name << ", player " << player;
        }
    }
}

}  // namespace
