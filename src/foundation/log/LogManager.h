#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/SceneComponent.h"

// Copies the engine's errors and exceptions into VLog.
class LogManager : public SceneComponent {
    Q_OBJECT

public:
    static inline Ref<LogManager> instance;
    int a = 0;

    void HandleLog(const QString& condition, const QString& stackTrace, LogType type);

protected:
    void OnCreate() override;
};
