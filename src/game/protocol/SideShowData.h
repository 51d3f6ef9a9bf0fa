#pragma once

#include "platform/json/Json.h"

// The positions of the asking and of the asked seat.
struct SideShowData {
    int from = 0;
    int to = 0;
    JSON_RECORD(SideShowData, from, to)
};
