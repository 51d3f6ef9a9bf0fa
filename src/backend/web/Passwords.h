#pragma once

#include <QHash>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "backend/runtime/Runtime.h"

namespace backend {

// Makes and checks scrypt hashes off the game thread. A hash names its own cost, so the setting can change.
//
// Each address waits in a queue of its own, and a free thread takes the next hash of the address that has had the
// fewest lately: a flood from one address, or from many, waits behind its own hashes and not in front of a newcomer's.
class Passwords {
public:
    // Gets none when the password is wrong or the hash could not be computed.
    using Done = std::function<void(std::optional<QString> hash)>;

    Passwords(Runtime& runtime, int costLog2) : runtime_(runtime), costLog2_(costLog2) {}

    // Why this cannot be a password.
    static std::optional<QString> Objection(const QString& password);

    // Too many hashes are waiting from this network address, or in all while some of them are from it, for another to
    // be asked for.
    bool IsBusy(const QString& address) const;
    void Hash(const QString& address, const QString& password, Done done);
    void Verify(const QString& address, const QString& password, const QString& hash, Done done);

private:
    using Work = std::function<std::optional<QString>()>;
    struct Job {
        Work work;
        Done done;
        std::uint64_t number;  // in the order of arrival
    };

    void Run(const QString& address, Work work, Done done);
    void StartNext();
    // Hashes started for the address, each counting less as it ages.
    double UsageOf(const QString& address) const;
    void ForgetLongServed();

    Runtime& runtime_;
    int costLog2_;
    int waiting_ = 0;
    int running_ = 0;
    std::uint64_t arrivals_ = 0;
    std::map<QString, std::deque<Job>> queues_;
    struct Usage {
        double hashes = 0;
        Millis at{0};
    };
    QHash<QString, Usage> usage_;
};

}  // namespace backend
