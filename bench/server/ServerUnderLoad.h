#pragma once

#include <QProcess>
#include <QTemporaryDir>

// The teenpatti-server that lies beside this program, on a free loopback port with empty books. Throws when it does
// not start.
class ServerUnderLoad {
public:
    ServerUnderLoad();
    ~ServerUnderLoad();

    // ws://HOST:PORT
    const QString& Address() const { return address_; }
    // The most resident memory that the whole process has had.
    double PeakKilobytes() const;

private:
    QTemporaryDir books_;
    QProcess process_;
    QString address_;
};
