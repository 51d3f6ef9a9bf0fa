#pragma once

#include "platform/engine/SceneComponent.h"

// Tells a seat that its winner sparkle has played to the end.
class StarImageScript : public SceneComponent {
    Q_OBJECT

public:
    using AnimEnd = std::function<void()>;

    void SetAnimEndDelegate(AnimEnd callback) { animEndDelegate = std::move(callback); }
    Q_INVOKABLE void OnAnimEndEvent();

private:
    AnimEnd animEndDelegate;
};
