#include "LoginFlood.h"

#include <boost/asio/steady_timer.hpp>
#include <cstdio>
#include <deque>
#include <stdexcept>

#include "../Percentile.h"
#include "CrowdTransport.h"
#include "ServerUnderLoad.h"
#include "foundation/records/JsonUtils.h"
#include "foundation/records/WebRpcConstants.h"
#include "platform/services/rooms/RoomClient.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kFloodingAddresses = 64;
// As many accounts as one address may open at once.
constexpr int kAccountsEach = 5;
// The most web RPCs that one connection may send.
constexpr auto kBetweenFloodLogins = 100ms;
constexpr int kHonestLogins = 40;
constexpr auto kBetweenHonestLogins = 300ms;
constexpr auto kFloodBeforeFirst = 3s;
constexpr auto kLongestLogin = 30s;
constexpr auto kPassword = "flood";

// On the loopback network, which Linux routes whole to this machine.
QString Address(int network, int host) {
    return QString("127.0.%1.%2").arg(network).arg(host);
}

WebRpcParams Login(const QString& userName) {
    return {{"UserType", "Cash"}, {"UserName", userName}, {"Password", kPassword}, {"DoAction", "Login"}};
}

struct Line : RoomListener {
    Line(boost::asio::io_context& io, const QString& from, const QString& server)
        : client(NewCrowdTransport(
                     io, [this] { client.Dispatch(); }, from),
                 {.serverAddress = server}) {
        client.AddListener(*this);
    }
    void OnWebRpcResponse(const WebRpcResponse& response) override {
        if (onAnswer) onAnswer(Json::Read<std::vector<JsonUtils::UserPojo>>(response.text).at(0));
    }

    RoomClient client;
    std::function<void(const JsonUtils::UserPojo&)> onAnswer;
};

// Logs in to its own accounts in turn, as often as the server lets one connection ask.
class Flooder {
public:
    Flooder(boost::asio::io_context& io, const QString& server, int number)
        : line_(io, Address(1, number + 1), server), timer_(io), number_(number) {
        line_.client.Connect("v2");
        Next();
    }

private:
    void Next() {
        if (line_.client.IsConnected()) {
            line_.client.WebRpc(WebRpcConstants::CREATE_PROFILE,
                                Login(QString("flood-%1-%2").arg(number_).arg(sent_++ % kAccountsEach)));
        }
        timer_.expires_after(kBetweenFloodLogins);
        timer_.async_wait([this](boost::system::error_code error) {
            if (!error) Next();
        });
    }

    Line line_;
    boost::asio::steady_timer timer_;
    int number_;
    int sent_ = 0;
};

void Run(boost::asio::io_context& io, const std::function<bool()>& done) {
    for (const Clock::time_point end = Clock::now() + kLongestLogin; !done();) {
        if (Clock::now() > end) throw std::runtime_error("the honest logins took too long");
        io.run_for(10ms);
    }
}

}  // namespace

double MeasureLoginsUnderFlood() {
    ServerUnderLoad server;
    boost::asio::io_context io{1};

    // Each honest player registers before the flood, and logs in again from a new connection during it: the login
    // that costs the most, because it brings no key and so needs a hash.
    std::deque<Line> honest;
    int registered = 0;
    for (int number = 0; number < kHonestLogins; ++number) {
        Line& line = honest.emplace_back(io, Address(2, number + 1), server.Address());
        line.onAnswer = [&](const JsonUtils::UserPojo& user) { registered += user.IsActive; };
        line.client.Connect("v2");
    }
    Run(io, [&] { return std::ranges::all_of(honest, [](Line& line) { return line.client.IsConnected(); }); });
    for (int number = 0; Line & line : honest)
        line.client.WebRpc(WebRpcConstants::CREATE_PROFILE, Login(QString("honest-%1").arg(number++)));
    Run(io, [&] { return registered == kHonestLogins; });

    std::deque<Flooder> flood;
    for (int number = 0; number < kFloodingAddresses; ++number) flood.emplace_back(io, server.Address(), number);
    io.run_for(kFloodBeforeFirst);

    std::vector<Clock::duration> times;
    int refused = 0;
    // Kept to the end, because `io` may still hold their work.
    std::deque<Line> returning;
    for (int number = 0; number < kHonestLogins; ++number) {
        Line& again = returning.emplace_back(io, Address(2, number + 1), server.Address());
        again.client.Connect("v2");
        Run(io, [&] { return again.client.IsConnected(); });
        bool answered = false;
        const Clock::time_point sent = Clock::now();
        again.onAnswer = [&](const JsonUtils::UserPojo& user) {
            times.push_back(Clock::now() - sent);
            refused += !user.IsActive;
            answered = true;
        };
        again.client.WebRpc(WebRpcConstants::CREATE_PROFILE, Login(QString("honest-%1").arg(number)));
        Run(io, [&] { return answered; });
        io.run_for(kBetweenHonestLogins);
    }
    std::fprintf(stderr, "%d honest logins under the flood, %d refused; median %.0f ms, slowest %.0f ms\n",
                 kHonestLogins, refused, Percentile(times, 0.5), Percentile(times, 1));
    return Percentile(times, 0.99);
}
