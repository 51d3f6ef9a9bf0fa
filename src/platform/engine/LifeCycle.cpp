/*
 * Takes components from registration through creation, enabling and starting to retirement, with a
 * hook at each stage. Register numbers a newcomer, AdmitNewcomers begins to watch its visibility,
 * and Refresh compares what is shown with the component's flags. The enabled ones stand in
 * enabled_, sorted by number, from which StartPending and CallRunning work. A hook may hide or
 * delete other components, so the loops that call hooks test each entry again before using it.
 */
#include "platform/engine/LifeCycle.h"

#include <QScopedValueRollback>

#include "platform/engine/SceneComponent.h"

namespace {

void Call(SceneComponent& component, void (SceneComponent::*hook)()) {
    Guarded(component.metaObject()->className(), [&] { (component.*hook)(); });
}

// Components are found among an item's QObject children, while the descent follows its visual
// children, which can be a different set.
void CollectComponents(QObject& object, std::vector<Ref<SceneComponent>>& found) {
    if (auto* component = qobject_cast<SceneComponent*>(&object)) found.push_back(component);
    const auto* item = qobject_cast<QQuickItem*>(&object);
    if (!item) return;
    for (QObject* child : item->children()) {
        if (auto* component = qobject_cast<SceneComponent*>(child)) found.push_back(component);
    }
    for (QQuickItem* child : item->childItems()) CollectComponents(*child, found);
}

}  // namespace

void LifeCycle::Register(SceneComponent& component) {
    if (holding_) return held_.push_back(&component);
    // Numbers begin at 1. If A is held while B registers, B gets 1 and A gets 2 at the release.
    component.order_ = ++registered_;
    newcomers_.push_back(&component);
}

void LifeCycle::Release() {
    // Holding must be off by now, or Register would put each component straight back into held_.
    for (SceneComponent* component : std::exchange(held_, {})) {
        if (component) Register(*component);
    }
}

void LifeCycle::AdmitNewcomers() {
    Components admitted;
    for (SceneComponent* component : std::exchange(newcomers_, {})) {
        if (!component) continue;
        if (!component->complete_) {
            // Not yet complete, so it waits for the next call.
            newcomers_.push_back(component);
        } else if (SceneObject* object = component->Object()) {
            QObject::connect(object, &QQuickItem::visibleChanged, component,
                             [this, component] { VisibilityChanged(*component); });
            admitted.push_back(component);
        }
    }
    Refresh(std::move(admitted));
}

void LifeCycle::WithBatchedChanges(const std::function<void()>& change) {
    Components changed;
    {
        // A nested batch collects its own changes and refreshes when it ends, without waiting for
        // the outer one.
        const QScopedValueRollback batch(batch_, &changed);
        change();
    }
    Refresh(std::move(changed));
}

void LifeCycle::VisibilityChanged(SceneComponent& component) {
    // Qt also reports the changes that come from tearing a tree down.
    if (component.retired_) return;
    if (batch_) {
        batch_->push_back(&component);
    } else {
        Refresh({&component});
    }
}

// A hook may show or hide anything, so each step looks again at what is visible now.
void LifeCycle::Refresh(Components components) {
    const auto order = [](const SceneComponent* component) { return component ? component->order_ : 0; };
    const auto shown = [](const SceneComponent* component) {
        const SceneObject* object = component && !component->retired_ ? component->Object().get() : nullptr;
        return object && object->IsActiveInHierarchy();
    };
    std::ranges::sort(components, {}, order);

    // Every OnCreate of the group comes before its first OnEnable. Each flag is set before its
    // hook runs, so a hook that leads back into Refresh, or a component listed twice, causes no
    // second call.
    for (SceneComponent* component : components) {
        if (shown(component) && !std::exchange(component->created_, true)) Call(*component, &SceneComponent::OnCreate);
    }
    for (SceneComponent* component : components) {
        if (!shown(component)) {
            if (component) Disable(*component);
        } else if (component->created_ && !std::exchange(component->enabled_, true)) {
            // Inserts by number, not by time: if 1 and 3 are enabled and 2 is shown later, 2 goes
            // between them.
            enabled_.insert(std::ranges::upper_bound(enabled_, component->order_, {}, order), component);
            Call(*component, &SceneComponent::OnEnable);
        }
    }
}

void LifeCycle::Disable(SceneComponent& component) {
    // Routines stop even if the component was not enabled.
    component.StopAllRoutines();
    if (!std::exchange(component.enabled_, false)) return;
    std::erase_if(enabled_, [&](const SceneComponent* other) { return !other || other == &component; });
    Call(component, &SceneComponent::OnDisable);
}

void LifeCycle::StartPending() {
    const auto pending = [](const SceneComponent* component) { return component && !component->started_; };
    // OnStart may change enabled_, so the search begins again from the front each time. Components
    // enabled by a start hook are thus started in the same call.
    while (true) {
        const auto next = std::ranges::find_if(enabled_, pending);
        if (next == enabled_.end()) return;
        SceneComponent& component = **next;
        component.started_ = true;
        Call(component, &SceneComponent::OnStart);
    }
}

void LifeCycle::CallRunning(const std::function<void(SceneComponent&)>& hook) {
    // The copy keeps the loop valid while hooks change enabled_. A component disabled by an
    // earlier hook is skipped, and one enabled meanwhile waits for the next call.
    const Components snapshot = enabled_;
    for (SceneComponent* component : snapshot) {
        if (!component || !component->enabled_ || !component->started_) continue;
        Guarded(component->metaObject()->className(), [&] { hook(*component); });
    }
}

void LifeCycle::FixedStep() {
    CallRunning(&SceneComponent::OnFixedStep);
}

void LifeCycle::Frame() {
    CallRunning(&SceneComponent::OnFrame);
}

void LifeCycle::Pause(bool paused) {
    CallRunning([paused](SceneComponent& component) { component.OnPause(paused); });
}

void LifeCycle::Retire(QObject& componentOrItem) {
    Components components;
    CollectComponents(componentOrItem, components);
    // Keeps only those not retired before, so that OnDestroy comes once at most. All are marked
    // before the first hook runs, which stops a change of visibility from enabling them again.
    std::erase_if(components, [](SceneComponent* component) { return std::exchange(component->retired_, true); });
    // The whole group is disabled before the first OnDestroy. A component that was never shown has
    // no OnCreate behind it and gets no OnDestroy.
    for (SceneComponent* component : components) {
        if (component) Disable(*component);
    }
    for (SceneComponent* component : components) {
        if (component && component->created_) Call(*component, &SceneComponent::OnDestroy);
    }
}
