/*
 * Listens to the engine's log and hands errors and exceptions, with their stack traces, to VLog,
 * dropping other types. Only the first instance subscribes, since a second would write every error
 * twice.
 */
#include "foundation/log/LogManager.h"

#include "foundation/log/VLog.h"
#include "platform/engine/Event.h"

REGISTER_COMPONENT(LogManager)

void LogManager::OnCreate() {
    if (KeepFirstInstance(instance)) Log::OnMessage().Add(this, &LogManager::HandleLog);
}

void LogManager::HandleLog(const QString& condition, const QString& stackTrace, LogType type) {
    if (type == LogType::Error || type == LogType::Exception) VLog::DroidLog(condition, stackTrace);
}
