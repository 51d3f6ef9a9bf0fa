#pragma once

#include <QCoreApplication>

#include "RunningGame.h"

// The game on the system's clock, over loopback to its hosted server.
class LiveGame final : public RunningGame {
public:
    explicit LiveGame(double clockSpeed) : RunningGame(clockSpeed) {
        Launch(GetDesktop().NewPeripherals());
        Engine::Get().RunInRealTime(clockSpeed);
    }

private:
    void Pass() override {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
