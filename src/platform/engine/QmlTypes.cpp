#include "platform/engine/QmlTypes.h"

namespace {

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
    for (const auto registration : std::exchange(PendingRegistrations(), {})) registration();
}
