/*
 * Runs another program and talks with it in lines: Tell() writes one, Await() reads on until a
 * line with the wanted start comes and keeps the others for Output().
 */
#include "multiplayer/Child.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace {

// CTest's limit is the only one: a slow machine is no failure.
constexpr int kForEver = -1;

}  // namespace

Child::Child(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder);
    // AddressSanitizer lets a later option win, so whatever the caller's environment sets
    // overrides this quarantine size.
    environment.insert("ASAN_OPTIONS", "quarantine_size_mb=32:" + environment.value("ASAN_OPTIONS"));
    // The player program would take this one's filter, shard and report file for its own.
    for (const QString& name : environment.keys()) {
        if (name.startsWith("GTEST_")) environment.remove(name);
    }
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the program is loaded; the kernel then kills it when its parent
    // dies, even if no destructor ran.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(program, arguments);
    if (!process_.waitForStarted(kForEver)) throw std::runtime_error("Cannot start " + program.toStdString());
}

void Child::Tell(const QByteArray& line) {
    process_.write(line + '\n');
    process_.waitForBytesWritten(kForEver);
}

QByteArray Child::Await(const QByteArray& start) {
    // Lines that are already buffered are read before waiting, as no new data may follow them.
    do {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine();
            if (line.startsWith(start)) return line.mid(start.size()).trimmed();
            output_ += line;
        }
    } while (process_.waitForReadyRead(kForEver));
    throw std::runtime_error(process_.program().toStdString() + " has ended:\n" + Output());
}

void Child::Kill() {
    process_.kill();
    process_.waitForFinished(kForEver);
}

bool Child::Finish() {
    process_.closeWriteChannel();
    process_.waitForFinished(kForEver);
    // What came after the last awaited line, such as a leak report at exit.
    output_ += process_.readAll();
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == EXIT_SUCCESS;
}
