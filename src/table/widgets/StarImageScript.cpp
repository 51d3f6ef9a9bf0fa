/*
 * Passes the sparkle's end on to the callback, if one is set.
 */
#include "table/widgets/StarImageScript.h"

REGISTER_COMPONENT(StarImageScript)

void StarImageScript::OnAnimEndEvent() {
    if (animEndDelegate) animEndDelegate();
}
