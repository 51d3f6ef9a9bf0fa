#pragma once

#include "game/machine/State.h"

// A machine whose states are components of its own scene object, each made on first use.
class StateMachine : public SceneComponent {
    Q_OBJECT

public:
    State* CurrentState() const { return _currentState; }
    void SetCurrentState(State* value) { Transition(value); }

    // The current state when it is a T, else null.
    template <class T>
    T* Current() const {
        return dynamic_cast<T*>(CurrentState());
    }

    template <class T>
    T* GetState() {
        T* state = FindState<T>();
        return state ? state : Object()->AddComponent<T>().get();
    }

    template <class T>
    T* ChangeState() {
        T* state = GetState<T>();
        SetCurrentState(state);
        return state;
    }

protected:
    // A change to the current state does nothing, so its timers and animations go on.
    virtual void Transition(State* value);

    // A destroyed state lingers until the end of the frame, and is passed over.
    template <class T>
    T* FindState() const {
        for (QObject* component : Object()->children()) {
            T* state = dynamic_cast<T*>(component);
            if (state && !state->IsDoomed()) return state;
        }
        return nullptr;
    }

    Ref<State> _currentState;
    bool _inTransition = false;
};
