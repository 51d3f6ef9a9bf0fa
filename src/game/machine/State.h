#pragma once

#include "platform/engine/SceneComponent.h"

// One state of a StateMachine, on the same scene object as its machine.
class State : public SceneComponent {
    Q_OBJECT

public:
    virtual void Enter() { AddListeners(); }
    virtual void Exit() { RemoveListeners(); }

protected:
    void OnDestroy() override { RemoveListeners(); }
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
};
