/*
 * Runs three measurements one after another: a crowd playing at tables, web calls on large books,
 * and logins under a flood. Each starts a server of its own and stops it before the next begins.
 * The figures go to standard output as a name and a value, and the explanations to standard error.
 * A measurement that cannot be made throws, which ends the run with a failure, though figures
 * already printed stay.
 */
#include "ServerBench.h"

#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <deque>

#include "../Percentile.h"
#include "Guest.h"
#include "LargeBooks.h"
#include "LoginFlood.h"
#include "ServerUnderLoad.h"
#include "WebCaller.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSeats = 7;
// Descriptors beyond one socket for each player, for what else the process holds open.
constexpr int kSpareFiles = 64;
constexpr auto kBetweenArrivals = 1ms;
constexpr double kPercentile = 0.99;

// The defaults fill whole tables: 10,010 players at seven seats make 1,430 tables.
struct Plan {
    int players = 10'010;
    std::chrono::seconds length{54};
};

// Needs the application object, from which the parser takes its arguments. The parser itself ends
// the program after --help or an unknown option. Text that is no number becomes 0, which the check
// below turns away.
Plan ReadPlan() {
    Plan plan;
    const QCommandLineOption players("players", "How many play, seven to a table.", "COUNT",
                                     QString::number(plan.players));
    const QCommandLineOption seconds("seconds", "The length of the run. The first moves come after 14 s.", "SECONDS",
                                     QString::number(plan.length.count()));
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures teenpatti-server under a crowd of players.");
    parser.addOptions({players, seconds});
    parser.addHelpOption();
    parser.process(*QCoreApplication::instance());

    plan = {parser.value(players).toInt(), std::chrono::seconds(parser.value(seconds).toInt())};
    if (plan.players < 2 || plan.length <= 0s) throw std::runtime_error("it takes two players and some time");
    return plan;
}

// Each table's guests share an address of 127.0.0.0/8, which is all loopback, as a household shares one: a whole crowd
// from one address would meet the bounds on new accounts.
boost::asio::ip::address HomeOf(std::size_t table) {
    constexpr std::size_t kHosts = 250;
    const auto byte = [](std::size_t value) { return static_cast<unsigned char>(value % kHosts); };
    return boost::asio::ip::make_address_v4(std::array<unsigned char, 4>{
        127, byte(table / kHosts / kHosts), byte(table / kHosts), static_cast<unsigned char>(byte(table) + 1)});
}

// Raises the soft limit to the hard one, which needs no privilege. 10,010 players need at least
// 10,074 descriptors.
void AllowSockets(int count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || std::cmp_less(limit.rlim_cur, count + kSpareFiles)) {
        throw std::runtime_error("the hard limit of open files is too low for so many players");
    }
}

void Measure(const Plan& plan) {
    // Before the server starts, because a child process inherits the limits of its parent.
    AllowSockets(plan.players);
    ServerUnderLoad server;
    Crowd crowd{server.Address()};
    // Guests keep references to the crowd and to their table, so both are declared before them and
    // outlive them. A deque leaves its elements in place as it grows; a vector would move them.
    std::deque<GuestTable> tables;
    std::deque<Guest> guests;
    for (int number = 0; number < plan.players; ++number) {
        // Guests 0 to 6 share table-0, and guest 7 opens table-1. When the count is no multiple of
        // seven, the last table stays partly empty.
        if (number % kSeats == 0) tables.push_back({QString("table-%1").arg(tables.size()), HomeOf(tables.size())});
        guests.emplace_back(crowd, tables.back(), number);
    }
    // Guest n arrives n milliseconds into the run, so 10,010 guests take about ten seconds of its
    // length to come in.
    for (int number = 0; Guest & guest : guests) guest.ArriveAfter(kBetweenArrivals * number++);
    crowd.io.run_for(plan.length);

    // Counts those who lasted, not those who were planned. The memory per player is divided by
    // this count too, so guests who drop out raise that figure.
    const auto players = std::ranges::count_if(guests, &Guest::HasPlayedThroughout);
    if (players == 0 || crowd.delays.empty()) throw std::runtime_error("nobody got as far as a move");
    std::printf("players %td\n", players);
    std::printf("move_p99_ms %.2f\n", Percentile(crowd.delays, kPercentile));
    std::printf("server_kb_per_player %.1f\n", server.PeakKilobytes() / static_cast<double>(players));
    std::fprintf(stderr, "%d moves, %d hands settled; %zu arrivals, median %.2f ms, slowest %.2f ms\n", crowd.moves,
                 crowd.hands, crowd.delays.size(), Percentile(crowd.delays, 0.5), Percentile(crowd.delays, 1));
}

// The lobby's and the table's web calls, from players with a history, on books that have grown large.
void MeasureWebCallsOnLargeBooks() {
    constexpr int kCallers = 20;
    constexpr auto kLength = 5s;
    const auto start = Clock::now();
    // Set again inside the callback, which the server's constructor runs before it starts the
    // process. This splits the time in two: up to `made` for filling the books, and from there to
    // `ready` for opening them.
    auto made = start;
    ServerUnderLoad server([&](const QString& folder) {
        MakeLargeBooks(folder + "/teenpatti.sqlite", kCallers);
        made = Clock::now();
    });
    const auto ready = Clock::now();
    boost::asio::io_context io{1};
    std::vector<Clock::duration> times;
    // Each caller's handlers hold its `this`, so callers may not move once made. They also write
    // to `times`, which has to outlive them.
    std::deque<WebCaller> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.emplace_back(io, server.Address(), CallerLoginOf(caller), times);
    }
    io.run_for(kLength);

    if (times.size() < kCallers) throw std::runtime_error("the web calls on large books went unanswered");
    std::printf("web_rpc_p99_ms_large_books %.2f\n", Percentile(times, kPercentile));
    const auto seconds = [](Clock::duration length) { return std::chrono::duration<double>(length).count(); };
    std::fprintf(stderr,
                 "large books made in %.1f s and opened by the server in %.1f s; %zu web calls on them, median %.2f "
                 "ms, slowest %.2f ms\n",
                 seconds(made - start), seconds(ready - made), times.size(), Percentile(times, 0.5),
                 Percentile(times, 1));
}

}  // namespace

// The application object comes first: ReadPlan reads its arguments, and ServerUnderLoad asks it
// for the program's folder.
int RunServerBench(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    Measure(ReadPlan());
    MeasureWebCallsOnLargeBooks();
    std::printf("login_p99_ms_under_flood %.0f\n", MeasureLoginsUnderFlood());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "teenpatti-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
