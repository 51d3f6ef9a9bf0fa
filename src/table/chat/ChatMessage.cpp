/*
 * Registers the chat line as a component; its behaviour is in the header.
 */
#include "table/chat/ChatMessage.h"

REGISTER_COMPONENT(ChatMessage)
