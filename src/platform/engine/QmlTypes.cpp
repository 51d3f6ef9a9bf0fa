/*
 * Queues registration functions, which the static initialisers of other sources can add, and runs
 * them when asked.
 */
#include "platform/engine/QmlTypes.h"

#include <mutex>

namespace {

// Local to the function, so that it exists whichever initialiser comes first.
std::vector<void (*)()>& PendingRegistrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

}  // namespace

bool AddQmlRegistration(void (*registration)()) {
    PendingRegistrations().push_back(registration);
    return true;
}

void RegisterQmlTypes() {
    static std::mutex registering;
    const std::lock_guard lock(registering);
    // Emptying the queue first means that a second call repeats nothing.
    for (const auto registration : std::exchange(PendingRegistrations(), {})) registration();
}
