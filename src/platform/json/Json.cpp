/*
 * Turns a failed check into a JsonError with the given text.
 */
#include "platform/json/Json.h"

void Json::detail::Require(bool condition, const char* problem) {
    if (!condition) throw JsonError(problem);
}
