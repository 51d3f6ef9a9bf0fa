/*
 * Runs teenpatti-server as a child process for as long as the object lives. The constructor
 * prepares the data folder, starts the server and waits for the line that tells its address. The
 * destructor ends the process before the folder is removed.
 */
#include "ServerUnderLoad.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <stdexcept>

// The books lie beside the program and not in /tmp, which may be memory and would make every commit free.
ServerUnderLoad::ServerUnderLoad(const std::function<void(const QString& folder)>& prepare)
    : books_(QCoreApplication::applicationDirPath() + "/bench-books-XXXXXX") {
    if (!books_.isValid()) throw std::runtime_error("cannot make a folder for the server's books");
    if (prepare) prepare(books_.path());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the server's program is loaded. The kernel then kills the server
    // when the bench dies without reaching the destructor.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Port 0 lets the system choose a free port, so the address is known only from what the server
    // prints.
    process_.start(QCoreApplication::applicationDirPath() + "/teenpatti-server",
                   {"--listen", "127.0.0.1:0", "--data-dir", books_.path()});
    // Output may come in pieces, so this goes on until a whole line is there. It also stops when
    // the process ends or the wait times out; then no address is found and the check below throws.
    while (!process_.canReadLine() && process_.waitForReadyRead()) {
    }
    address_ = QRegularExpression(R"(ws://\S+)").match(QString::fromLatin1(process_.readLine())).captured();
    if (address_.isEmpty()) throw std::runtime_error("teenpatti-server did not start");
}

// Waits for the end, because books_ is destroyed after this body and deletes the folder that the
// server writes to.
ServerUnderLoad::~ServerUnderLoad() {
    process_.kill();
    process_.waitForFinished();
}

// Works only while the server runs: afterwards the status has no VmHWM line, and this throws. A
// line with "VmHWM: 81234 kB" gives 81234.
double ServerUnderLoad::PeakKilobytes() const {
    QFile status(QString("/proc/%1/status").arg(process_.processId()));
    status.open(QIODevice::ReadOnly);
    const auto peak = QRegularExpression(R"(VmHWM:\s*(\d+))").match(QString::fromLatin1(status.readAll()));
    if (!peak.hasMatch()) throw std::runtime_error("teenpatti-server has ended");
    return peak.captured(1).toDouble();
}
