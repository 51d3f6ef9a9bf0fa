#pragma once

#include <functional>

struct Delegates {
    // Called once, when a move's animation has ended.
    using ActionFinish = std::function<void()>;
};
