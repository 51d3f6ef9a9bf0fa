#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "../Percentile.h"
#include "Measurements.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

// The program is the one that users run. Asked to, Qt says on standard error when it has drawn a frame.
Stopwatch::duration StartUntilFirstFrame(QProcess& process, const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);

    const auto start = Stopwatch::now();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    for (QByteArray output; !output.contains("rame rendered"); output += process.readAll()) {
        if (!process.waitForReadyRead()) throw std::runtime_error(program.toStdString() + " drew no frame");
    }
    return Stopwatch::now() - start;
}

// Killed once measured, so that no program is left running.
struct Measured : QProcess {
    ~Measured() override {
        kill();
        waitForFinished();
    }
};

Stopwatch::duration TimeToFirstFrame(const QString& program, const QStringList& arguments) {
    Measured process;
    return StartUntilFirstFrame(process, program, arguments);
}

// The game is killed at its first frame. A player's game has quit, and left no locks to be broken.
void RemoveLocks(const QString& dataFolder) {
    for (QDirIterator locks(dataFolder, {"*lock"}, QDir::Files, QDirIterator::Subdirectories); locks.hasNext();) {
        QFile::remove(locks.next());
    }
}

}  // namespace

double StartRatio(const Effort& effort) {
    const QTemporaryDir data;
    const auto startGame = [&] {
        RemoveLocks(data.path());
        return TimeToFirstFrame("teenpatti", {"--data-dir", data.path(), "--listen", "127.0.0.1:0", "--keychain", "off",
                                              "--debug-log", "on"});
    };
    // The very first start also creates the server's database.
    const std::chrono::duration<double, std::milli> first = startGame();

    std::vector<Stopwatch::duration> game, bare;
    for (int round = 0; round < effort.starts; ++round) {
        bare.push_back(TimeToFirstFrame("teenpatti-bare-window", {}));
        game.push_back(startGame());
    }
    std::fprintf(stderr, "start: the game %.0f ms (the very first time %.0f ms), a bare window %.0f ms\n",
                 Percentile(game, 0.5), first.count(), Percentile(bare, 0.5));
    return Percentile(game, 0.5) / Percentile(bare, 0.5);
}

double BareWindowMegabytes(QSize window) {
    Measured process;
    StartUntilFirstFrame(process, "teenpatti-bare-window",
                         {QString::number(window.width()) + 'x' + QString::number(window.height())});
    return ResidentMegabytes(std::to_string(process.processId()));
}
