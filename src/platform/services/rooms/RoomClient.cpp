#include "platform/services/rooms/RoomClient.h"
