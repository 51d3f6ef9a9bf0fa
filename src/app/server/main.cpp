/*
 * Turns the command line into host options, starts the server with them, and then keeps the main
 * thread either waiting for a stop signal or stepping the clock from standard input. Whatever
 * prevents a start travels as a StartError to main, which prints it and returns a failure code.
 * Leaving the try block in main destroys the server while the application object still exists.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "backend/net/HostedServer.h"
#include "backend/store/TableLimits.h"

namespace {

constexpr double kFastestClock = 1000;

backend::HostOptions ReadOptions() {
    backend::HostOptions options;
    const QCommandLineOption listen("listen", "Where to listen; port 0 takes a free one.", "HOST:PORT", options.listen);
    const QCommandLineOption dataDir("data-dir", "The folder of the accounts and the books.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption appId("app-id", "The application id that clients must give.", "ID", options.server.appId);
    const QCommandLineOption testReceipts("accept-test-receipts", "Give chips for the test store's free receipts.");
    const QCommandLineOption clockSpeed("clock-speed", "Run the tables' clock this many times as fast.", "FACTOR", "1");
    const QCommandLineOption stepped("stepped-clock",
                                     "For tests: move the clock by the milliseconds on each line of input.");
    const QCommandLineOption trustedProxy(
        "trusted-proxy", "Believe this proxy's X-Forwarded-For about whom it serves. Repeatable.", "ADDRESS");
    const QCommandLineOption bots("bots-fill-to", "Bots join a public table until this many play.", "PLAYERS",
                                  QString::number(options.server.dealer.botsFillTo));

    QCommandLineParser parser;
    parser.setApplicationDescription("The Teen Patti server: rooms, dealer and accounts on one port.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version("version", "Show the version.");
    parser.addOptions({listen, dataDir, appId, testReceipts, clockSpeed, stepped, trustedProxy, bots, help, version});

    // parse() is used instead of process(), so that an error leaves as an exception. That also
    // means help and version have to be looked up by hand below.
    if (!parser.parse(QCoreApplication::arguments())) throw backend::StartError(parser.errorText());
    // showHelp and showVersion end the process. They come before the check for stray arguments, so
    // "--help extra" still shows the help.
    if (parser.isSet(help)) parser.showHelp();
    if (parser.isSet(version)) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        throw backend::StartError("unexpected argument \"" + parser.positionalArguments().first() + '"');
    }

    options.listen = parser.value(listen);
    options.trustedProxies = parser.values(trustedProxy);
    options.clockSpeed = parser.value(clockSpeed).toDouble();
    // Written as a negation so that NaN, for which each comparison is false, is refused too. Text
    // that is no number reads as 0 and fails here as well.
    if (!(options.clockSpeed > 0 && options.clockSpeed <= kFastestClock)) {
        throw backend::StartError(QStringLiteral("--clock-speed takes a number above 0, up to %1").arg(kFastestClock));
    }
    // Set after the range check, so it overrides a valid --clock-speed, while an invalid one is
    // still refused.
    if (parser.isSet(stepped)) options.clockSpeed = backend::HostOptions::kSteppedClock;
    options.server.dataFolder = parser.value(dataDir);
    options.server.appId = parser.value(appId);
    options.server.web.honourTestReceipts = parser.isSet(testReceipts);
    // toInt gives 0 for text it cannot read, and 0 is a valid setting, so this flag is needed to
    // tell the two apart.
    bool readable = false;
    options.server.dealer.botsFillTo = parser.value(bots).toInt(&readable);
    if (!readable || options.server.dealer.botsFillTo < 0 || options.server.dealer.botsFillTo > backend::kSeatCount) {
        throw backend::StartError(
            QStringLiteral("--bots-fill-to takes a number from 0 to %1").arg(backend::kSeatCount));
    }
    // As a crash would, which the books are made to survive: once the disk has failed them nothing more may touch it.
    options.onBooksFailed = [](const QString& reason) {
        std::fprintf(stderr, "teenpatti-server: %s\n", qPrintable(reason));
        // _Exit runs no destructors and no exit handlers, so nothing gets the chance to write on
        // the way out.
        std::_Exit(EXIT_FAILURE);
    };
    return options;
}

// Every player takes a file descriptor, and the usual soft limit is 1,024.
void AllowManySockets() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit as far as the hard one without privileges. If either call
    // fails, the server runs on with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Before any thread starts, so that all inherit the mask and only the wait in main takes the signals.
sigset_t BlockStopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

void WaitForStop(const sigset_t& stops) {
    int received = 0;
    // sigwait needs the signals to be blocked already. Which of the two came makes no difference,
    // so the number is dropped.
    sigwait(&stops, &received);
}

// Until the input ends. Each step is confirmed with a line.
void StepAsTold(backend::HostedServer& server, const sigset_t& stops) {
    // Nobody calls sigwait in this mode, so the signals get their default action back and Ctrl+C
    // ends the process.
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
    // The loop ends at the end of input or at the first word that is not an int, and the server
    // then stops normally.
    for (int milliseconds = 0; std::cin >> milliseconds;) {
        server.Advance(backend::Millis(milliseconds));
        // endl flushes, so a test at the other end of a pipe can wait for this line before it
        // sends the next step.
        std::cout << "Stepped" << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const sigset_t stops = BlockStopSignals();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("teenpatti-server");
    QCoreApplication::setApplicationVersion(TEENPATTI_SERVER_VERSION);
    // Has to come before the server creates files: one made with mode 0666 ends up as 0600, for
    // the owner alone.
    umask(S_IRWXG | S_IRWXO);
    AllowManySockets();

    try {
        const backend::HostOptions options = ReadOptions();
        backend::HostedServer server(options);
        // The address comes from the server, not from the options, because port 0 is replaced by a
        // real one at the start.
        std::printf("Listening on ws://%s\n", qPrintable(server.Address()));
        // Output to a pipe is held in a buffer, so without this a waiting reader would not see the
        // address.
        std::fflush(stdout);
        options.clockSpeed == backend::HostOptions::kSteppedClock ? StepAsTold(server, stops) : WaitForStop(stops);
    } catch (const backend::StartError& error) {
        std::fprintf(stderr, "teenpatti-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
