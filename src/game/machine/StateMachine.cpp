/*
 * Exits the old state before entering the new, with _inTransition raised until both calls return.
 */
#include "game/machine/StateMachine.h"

#include <QScopedValueRollback>

void StateMachine::Transition(State* value) {
    if (_currentState == value) return;

    const QScopedValueRollback transition(_inTransition, true);
    if (_currentState) _currentState->Exit();
    _currentState = value;
    if (value) value->Enter();
}
