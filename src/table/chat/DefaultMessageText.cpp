/*
 * Registers the row component, whose code is all in its header.
 */
#include "table/chat/DefaultMessageText.h"

REGISTER_COMPONENT(DefaultMessageText)
