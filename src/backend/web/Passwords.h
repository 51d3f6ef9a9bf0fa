#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "backend/runtime/Runtime.h"

namespace backend {

// Makes and checks scrypt hashes off the game thread. A hash names its own cost, so the setting can change.
class Passwords {
public:
    // Gets none when the password is wrong or the hash could not be computed.
    using Done = std::function<void(std::optional<QString> hash)>;

    Passwords(Runtime& runtime, int costLog2) : runtime_(runtime), costLog2_(costLog2) {}

    // Why this cannot be a password.
    static std::optional<QString> Objection(const QString& password);

    // Too many hashes are waiting, in all or from this network address, for another to be asked for.
    bool IsBusy(const QString& address) const;
    void Hash(const QString& address, const QString& password, Done done);
    void Verify(const QString& address, const QString& password, const QString& hash, Done done);

private:
    void Run(const QString& address, std::function<std::optional<QString>()> work, Done done);

    Runtime& runtime_;
    int costLog2_;
    int waiting_ = 0;
    QHash<QString, int> waitingByAddress_;
};

}  // namespace backend
