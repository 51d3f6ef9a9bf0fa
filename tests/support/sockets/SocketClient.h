#pragma once

#include "support/link/ScriptedClient.h"

// Runs Qt's event loop until the condition holds; false when it has not within a generous time.
bool SpinUntil(const std::function<bool()>& done);

// A scripted player on a real socket. There must be a QCoreApplication.
class SocketClient : public ScriptedClient {
public:
    // HOST:PORT
    explicit SocketClient(const QString& address);
};
