#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

// The teenpatti-server that lies beside this program, on a free loopback port with empty books, or with those that
// `prepare` makes in the data folder that it is given. Throws when it does not start.
class ServerUnderLoad {
public:
    explicit ServerUnderLoad(const std::function<void(const QString& folder)>& prepare = {});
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
