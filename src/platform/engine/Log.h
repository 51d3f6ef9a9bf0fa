#pragma once

#include <QString>
#include <exception>

template <class... Args>
class Event;

enum class LogType { Error, Assert, Warning, Message, Exception };

// The engine's log. Qt's own messages, QML warnings among them, pass through it too.
namespace Log {

void Debug(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
void Exception(const QString& what, const QString& where);

// Switches the printing of debug lines. Warnings and errors are always printed.
void SetEnabled(bool enabled);
bool IsEnabled();

// Raised for every line of the main thread, printed or not, with its text and where it arose.
Event<const QString&, const QString&, LogType>& OnMessage();

void CaptureQtMessages();

}  // namespace Log

// Runs a handler so that an exception ends only that handler. Returns whether it ran to its end.
template <class Handler>
bool Guarded(const char* where, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error.what(), where);
        return false;
    }
}
