#include "ServerBench.h"

#include <sys/resource.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <deque>

#include "../Percentile.h"
#include "Guest.h"
#include "LoginFlood.h"
#include "ServerUnderLoad.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSeats = 7;
constexpr int kSpareFiles = 64;
constexpr auto kBetweenArrivals = 1ms;
constexpr double kPercentile = 0.99;

struct Plan {
    int players = 10'010;
    std::chrono::seconds length{54};
};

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

void AllowSockets(int count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || std::cmp_less(limit.rlim_cur, count + kSpareFiles)) {
        throw std::runtime_error("the hard limit of open files is too low for so many players");
    }
}

void Measure(const Plan& plan) {
    AllowSockets(plan.players);
    ServerUnderLoad server;
    Crowd crowd{server.Address()};
    std::deque<GuestTable> tables;
    std::deque<Guest> guests;
    for (int number = 0; number < plan.players; ++number) {
        if (number % kSeats == 0) tables.push_back({QString("table-%1").arg(tables.size())});
        guests.emplace_back(crowd, tables.back(), number);
    }
    for (int number = 0; Guest & guest : guests) guest.ArriveAfter(kBetweenArrivals * number++);
    crowd.io.run_for(plan.length);

    const auto players = std::ranges::count_if(guests, &Guest::HasPlayedThroughout);
    if (players == 0 || crowd.delays.empty()) throw std::runtime_error("nobody got as far as a move");
    std::printf("players %td\n", players);
    std::printf("move_p99_ms %.2f\n", Percentile(crowd.delays, kPercentile));
    std::printf("server_kb_per_player %.1f\n", server.PeakKilobytes() / static_cast<double>(players));
    std::fprintf(stderr, "%d moves, %d hands settled; %zu arrivals, median %.2f ms, slowest %.2f ms\n", crowd.moves,
                 crowd.hands, crowd.delays.size(), Percentile(crowd.delays, 0.5), Percentile(crowd.delays, 1));
}

}  // namespace

int RunServerBench(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    Measure(ReadPlan());
    std::printf("login_p99_ms_under_flood %.0f\n", MeasureLoginsUnderFlood());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "teenpatti-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
