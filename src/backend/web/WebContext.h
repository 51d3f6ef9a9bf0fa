#pragma once

#include "backend/rooms/Presence.h"
#include "backend/store/Store.h"
#include "backend/web/Passwords.h"
#include "backend/web/Throttle.h"
#include "backend/web/WebSettings.h"

namespace backend {

// What the features of the web server work with.
struct WebContext {
    Runtime& runtime;
    Presence& presence;
    Store& store;
    WebSettings settings;

    Passwords passwords{runtime, settings.scryptCostLog2};
    Throttle loginsByName{runtime.scheduler, 5};
    Throttle failedLoginsByAddress{runtime.scheduler, 30};
    GuessDelay guessesByName{runtime.scheduler};
    // Correct logins of one account that take a hash: ten at once, and then one a minute.
    Allowance hashedLoginsByAccount{runtime.scheduler, {.burst = 10, .perSecond = 1.0 / 60}};
    Allowance newAccountsByAddress{runtime.scheduler, settings.newAccountsByAddress};
    Allowance newPracticeAccountsByAddress{runtime.scheduler, settings.newPracticeAccountsByAddress};
    Throttle wrongCodesByAddress{runtime.scheduler, 10};
    Throttle wrongCodesByPlayer{runtime.scheduler, 10};
    Throttle invitationsByPair{runtime.scheduler, 3};
    Throttle changesByPlayer{runtime.scheduler, 10};  // of password and picture, which are costly
};

}  // namespace backend
