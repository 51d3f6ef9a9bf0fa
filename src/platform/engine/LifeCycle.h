#pragma once

#include <QQuickItem>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"

class SceneComponent;

// Calls the components' hooks, always in the order in which the components were declared.
class LifeCycle {
public:
    void Register(SceneComponent& component);
    // Begins the life of the components that have been completed since the last call.
    void AdmitNewcomers();
    // Components declared while holding wait until the release, and count as declared then, after those declared in
    // between.
    void Hold(bool holding) { holding_ = holding; }
    void Release();

    // Holds the hooks back until a change of visibility has spread through the whole tree.
    void WithBatchedChanges(const std::function<void()>& change);

    void StartPending();
    void FixedStep();
    void Frame();
    void Pause(bool paused);

    // Disables a component, or all those at and below an item, and calls their last hook.
    void Retire(QObject& componentOrItem);

private:
    using Components = std::vector<Ref<SceneComponent>>;

    void VisibilityChanged(SceneComponent& component);
    void Refresh(Components components);
    void Disable(SceneComponent& component);
    void CallRunning(const std::function<void(SceneComponent&)>& hook);

    std::uint64_t registered_ = 0;
    bool holding_ = false;
    Components held_;
    Components newcomers_;
    Components enabled_;
    Components* batch_ = nullptr;
};
