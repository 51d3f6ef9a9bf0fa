#pragma once

#include <QQmlParserStatus>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// Behaviour that a scene declares inside a SceneObject.
//
// It is created when its object first becomes visible, then enabled, then started before its first frame. Showing and
// hiding the object enable and disable it at once.
class SceneComponent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    Ref<SceneObject> Object() const { return qobject_cast<SceneObject*>(parent()); }
    void SetActive(bool active) const { Object()->SetActive(active); }
    template <class T>
    Ref<T> GetComponent() const {
        return Object()->GetComponent<T>();
    }

    // Runs the routine up to its first wait. It ends when the object is hidden, and on a hidden one never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed and repeated calls. Unlike routines they go on while the object is hidden.
    RoutineHandle CallAfter(double seconds, std::function<void()> call);
    RoutineHandle CallEvery(double firstAfter, double period, std::function<void()> call);
    void CancelCalls();

    // The handler is a member function or a lambda, taking a const Notification& or nothing.
    template <class Self, class... Args>
    void Observe(const QString& name, void (Self::*handler)(Args...)) {
        NotificationCenter::Default().AddObserver(static_cast<Self*>(this), name, handler);
    }
    template <class Lambda>
    void Observe(const QString& name, Lambda handler) {
        NotificationCenter::Default().AddObserver(this, name, handler);
    }
    void StopObserving(const QString& name) { NotificationCenter::Default().RemoveObserver(this, name); }
    void StopObserving() { NotificationCenter::Default().RemoveObserver(this); }
    void Post(const QString& name, std::any argument = {}) {
        NotificationCenter::Default().Post(name, this, std::move(argument));
    }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();
    bool IsDoomed() const { return doomed_; }

    void classBegin() override;
    void componentComplete() override;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnPause([[maybe_unused]] bool paused) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For long-lived services: the first becomes the instance and outlives its scene, a later one destroys its object.
    // Returns whether this one is the instance.
    template <class Self>
    bool KeepFirstInstance(Ref<Self>& instance) {
        if (!instance) instance = static_cast<Self*>(this);
        instance == this ? Object()->KeepAcrossScenes() : Object()->Destroy();
        return instance == this;
    }

private:
    friend class LifeCycle;

    std::uint64_t order_ = 0;
    bool complete_ = false;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool retired_ = false;
    RoutineGroup routines_;
    RoutineGroup calls_;
};
