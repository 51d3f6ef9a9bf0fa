#pragma once

#include <QStringList>

// The developers' log: each entry goes to the system log and to a file in the data folder.
class VLog {
public:
    static constexpr bool LOG_ENABLED = true;
    static inline const QString LOG_FILE = "logfile.txt";

    // The parts A and B give "A -> B -> 14:05:09".
    template <class... Texts>
    static void d(const Texts&... parts) {
        Write({QString(parts)...});
    }

    template <class... Texts>
    static void DroidLog(const Texts&... parts) {
        d(parts...);
    }

    static void writeLog(const QString& text);
    static void clearLogFile();

private:
    static void Write(const QStringList& parts);

    static inline bool firstTime = true;
};
