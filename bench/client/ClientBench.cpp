/*
 * Turns the command line into either a single measurement or the whole set. Without --only, the
 * program starts itself again once per figure, collects the one line that a child prints on
 * standard output and passes it on in the order of the table. With --only, the process is such a
 * child: it looks the name up and measures right there. Errors travel as exceptions to the entry
 * point, which turns them into a message and a failing exit status.
 */
#include "ClientBench.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "Measurements.h"

namespace {

struct Figure {
    const char* name;
    double (*measure)(const Effort&);
    // It neither suffers from the others nor is over in a few seconds, so it runs beside them.
    bool inBackground = false;
};

// The order is that of the starts and of the output. start_ratio comes before the first background
// figure, so none of them runs beside it, while frame_p99_ms may share the machine with two.
constexpr std::array kFigures{
    Figure{"start_ratio", StartRatio},
    Figure{"table_rss_mb", TableMegabytes, true},
    Figure{"rss_growth_percent", GrowthPercent, true},
    Figure{"frame_p99_ms", FrameMilliseconds},
    Figure{"idle_cpu_percent", IdlePercent},
    Figure{"login_idle_cpu_percent", LoginIdlePercent},
    Figure{"login_rss_mb", LoginMegabytes},
    Figure{"login_rss_mb_4k", LoginMegabytes4k},
};

// warmHands must lie between 1 and allHands, as GrowthPercent divides by the memory noted after
// that hand.
constexpr Effort kFull{.starts = 5, .playedHands = 3, .warmHands = 50, .allHands = 500, .idleSeconds = 10};
constexpr Effort kQuick{.starts = 1, .playedHands = 1, .warmHands = 1, .allHands = 2, .idleSeconds = 1};

// Each figure has a process of its own, so that none inherits the memory or the warm caches of another.
void MeasureAll(const QStringList& arguments) {
    // Nothing is written to the user's own folders.
    const QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", home.path().toUtf8());

    std::array<QProcess, kFigures.size()> processes;
    const auto start = [&](std::size_t index) {
        processes[index].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The arguments still begin with the word client, so the child's main comes back to
        // RunClientBench, and a --quick is handed down too.
        processes[index].start(QCoreApplication::applicationFilePath(),
                               arguments + QStringList{"--only", kFigures[index].name});
    };
    for (std::size_t index = 0; index < kFigures.size(); ++index) {
        start(index);
        if (!kFigures[index].inBackground) processes[index].waitForFinished(-1);
    }
    for (QProcess& process : processes) {
        process.waitForFinished(-1);
        const QByteArray line = process.readAll();
        // A child that threw also exits normally, with a failing status, so it is the empty output
        // that gives it away.
        if (line.isEmpty() || process.exitStatus() != QProcess::NormalExit) {
            throw std::runtime_error("could not measure " + process.arguments().last().toStdString());
        }
        std::fputs(line.data(), stdout);
    }
}

void MeasureOne(const QString& name, const Effort& effort) {
    const auto figure = std::ranges::find(kFigures, name, &Figure::name);
    if (figure == kFigures.end()) throw std::runtime_error("there is no figure " + name.toStdString());
    std::printf("%s %.2f\n", figure->name, figure->measure(effort));
}

}  // namespace

int RunClientBench(int argc, char** argv) try {
    // QT_QPA_PLATFORM=xcb measures on a real display instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // Qt reads the platform from the environment here, so the variables above must be set first.
    const QGuiApplication application(argc, argv);

    const QCommandLineOption quick("quick", "Only see that it runs; the figures mean little.");
    const QCommandLineOption only("only", "Measure this one figure, in this process, as for a profiler.", "NAME");
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the game.");
    parser.addOptions({quick, only});
    parser.addHelpOption();
    parser.process(application);

    if (parser.isSet(only)) {
        MeasureOne(parser.value(only), parser.isSet(quick) ? kQuick : kFull);
    } else {
        MeasureAll(application.arguments().mid(1));
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "teenpatti-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
