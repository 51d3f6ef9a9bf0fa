/*
 * Brings the program's own lines and Qt's messages together in Write, which prints to stderr and
 * then calls the listeners of OnMessage. Lines may come from several threads, but listeners are
 * called only on the application object's thread. Qt's messages take this path once
 * CaptureQtMessages has been called.
 */
#include "platform/engine/Log.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/LogInk.h"

namespace {

// Atomic because Write reads it on whichever thread is logging.
std::atomic<bool> printDebugLines = false;

void Write(LogType type, const QString& text, const QString& where = {}, std::optional<Log::Ink> ink = {}) {
    if (type != LogType::Message || printDebugLines) {
        const char* level = type == LogType::Message ? "debug" : type == LogType::Warning ? "warning" : "error";
        // An exception "bad id" from "OnStart" prints as "error: bad id (in OnStart)".
        QString line = where.isEmpty() ? text : text + " (in " + where + ")";
        if (ink && isatty(STDERR_FILENO))
            line = "\033[" + QString::number(static_cast<int>(*ink)) + 'm' + line + "\033[0m";
        std::fprintf(stderr, "%s: %s\n", level, qUtf8Printable(line));
    }

    // A listener that logs must not be called for its own line.
    static bool notifying = false;
    // The thread is tested before notifying is read, so a plain bool is enough.
    if (!qApp || QThread::currentThread() != qApp->thread() || notifying) return;
    // Event reports a listener's exception through this same log; that line is printed but not
    // passed on, which prevents endless recursion.
    const QScopedValueRollback scope(notifying, true);
    Log::OnMessage()(text, where, type);
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Qt warns each time that it passes over the Latin font on its way to one for an Indian script.
    const bool plain = type == QtDebugMsg || type == QtInfoMsg || text.contains("OpenType support missing");
    Write(plain ? LogType::Message : type == QtWarningMsg ? LogType::Warning : LogType::Error, text);
}

}  // namespace

namespace Log {

void Debug(const QString& text) {
    Write(LogType::Message, text);
}

void Debug(Ink ink, const QString& text) {
    Write(LogType::Message, text, {}, ink);
}

void Warning(const QString& text) {
    Write(LogType::Warning, text);
}

void Error(const QString& text) {
    Write(LogType::Error, text);
}

void Exception(const QString& what, const QString& where) {
    Write(LogType::Exception, what, where);
}

void SetEnabled(bool enabled) {
    printDebugLines = enabled;
}

bool IsEnabled() {
    return printDebugLines;
}

Event<const QString&, const QString&, LogType>& OnMessage() {
    // Made at first use, so it is ready even for code that runs during static initialisation.
    static Event<const QString&, const QString&, LogType> event;
    return event;
}

void CaptureQtMessages() {
    qInstallMessageHandler(WriteQtMessage);
}

}  // namespace Log
