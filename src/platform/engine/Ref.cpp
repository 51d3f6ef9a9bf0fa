/*
 * Raises the std::runtime_error behind every dereference of a null Ref.
 */
#include "platform/engine/Ref.h"

void ThrowMissingReference() {
    throw std::runtime_error("Use of an object that is missing or gone");
}
