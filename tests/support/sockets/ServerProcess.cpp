/*
 * Starts the server program, takes its address from the first line it prints and reports how it
 * ended. All reading goes through Output, which gathers the text in one buffer.
 */
#include "support/sockets/ServerProcess.h"

ServerProcess::ServerProcess(const QStringList& arguments, const std::function<void()>& inChild) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    if (inChild) process_.setChildProcessModifier(inChild);
    process_.start(QStringLiteral(SERVER_PROGRAM), arguments);
    // The line may come in pieces. The wait gives false once the process has ended or nothing came
    // in time.
    while (!Output().contains('\n') && process_.waitForReadyRead()) {
    }
    const QByteArray announcement = "Listening on ws://";
    if (Output().startsWith(announcement)) {
        address_ = QString::fromLatin1(output_.split('\n').first().mid(announcement.size()));
    } else {
        process_.waitForFinished();
    }
}

int ServerProcess::Terminate() {
    process_.terminate();
    return AwaitExit();
}

int ServerProcess::AwaitExit(std::chrono::milliseconds patience) {
    process_.waitForFinished(static_cast<int>(patience.count()));
    // An exit code means something only after a normal end.
    const bool exited = process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit;
    return exited ? process_.exitCode() : -1;
}

void ServerProcess::Kill() {
    process_.kill();
    process_.waitForFinished();
}

QByteArray ServerProcess::Output() {
    return output_ += process_.readAll();
}
