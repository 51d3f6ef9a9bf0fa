#include "platform/services/rooms/wire/Frames.h"
