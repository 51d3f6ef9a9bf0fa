#pragma once

#include <QProcess>

// A program that answers lines on its standard input. It outlives neither this object nor this process.
class Child {
public:
    // Its temporary files go into the folder, as a killed program leaves them behind.
    Child(const QString& program, const QStringList& arguments, const QString& folder);
    ~Child() { Kill(); }

    void Tell(const QByteArray& line);
    // The rest of its next line that starts so, however long that takes. Throws when it ends first.
    QByteArray Await(const QByteArray& start);

    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    void Kill();
    // Ends its input. Whether it then exited with success.
    bool Finish();
    // The lines that were not awaited.
    std::string Output() const { return output_.toStdString(); }

private:
    QProcess process_;
    QByteArray output_;
};
