#pragma once

#include "platform/json/Json.h"

struct PlayerStatusModel {
    bool PlayerStatus = false;  // true on going to the background
    JSON_RECORD(PlayerStatusModel, PlayerStatus)
};
