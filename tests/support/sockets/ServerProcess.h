#pragma once

#include <QProcess>
#include <chrono>

// teenpatti-server as a process of its own, killed if it is still there at the end.
class ServerProcess {
public:
    // Returns once it has printed its address or has ended. `inChild` runs in the new process before the program does.
    explicit ServerProcess(const QStringList& arguments, const std::function<void()>& inChild = {});
    ~ServerProcess() { Kill(); }

    // HOST:PORT; empty when it did not start.
    const QString& Address() const { return address_; }

    // Asks it to stop, if it still runs, and returns its exit status; -1 for a crash.
    int Terminate();
    // Waits for it to end by itself, and returns the same; -1 too when it still runs after `patience`.
    int AwaitExit(std::chrono::milliseconds patience = std::chrono::seconds(30));
    void Kill();

    // All that it has printed, on either channel.
    QByteArray Output();

private:
    QProcess process_;
    QByteArray output_;
    QString address_;
};
