#include "backend/rooms/RoomPlugin.h"
#include "backend/rooms/WebService.h"
